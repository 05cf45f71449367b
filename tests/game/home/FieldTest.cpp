#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/MaterialScript/MaterialFactory.h"
#include "game/home/MaterialScript/RespawnManager.h"
#include "game/home/MaterialScript/Wood.h"
#include "game/scenes/MaterialFieldBuilder.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;

namespace {

std::shared_ptr<MaterialSO> Material(const std::string& name) {
    return eng::Resources::Load<MaterialSO>("Material/" + name);
}

bool Before(Vector3 a, Vector3 b) {
    return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
}

// Sets every count of the controller; the kinds not named get none.
struct Counts {
    int wood = 0, stone = 0, copper = 0, iron = 0, gold = 0;

    void ApplyTo(MaterialController& field) const {
        field.woodMaterial = wood;
        field.stoneMaterial = stone;
        field.copperMaterial = copper;
        field.ironMaterial = iron;
        field.goldMaterial = gold;
        field.titaniumMaterial = field.diamondMaterial = field.coralMaterial = field.obsidianMaterial = 0;
    }
};

// World 1's field as the scene builds it, on a 40 x 40 ground with the camp's disc (scale 2) at the
// origin, tuned by the test before it starts.
struct FieldRig {
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;
    GameObject* player = nullptr;
    GameObject* ground = nullptr;
    MaterialController* field = nullptr;
    RespawnManager* respawn = nullptr;

    explicit FieldRig(int seed, const std::function<void(MaterialController&)>& tune = {},
                      Vector3 playerAt = {0, 0, -2}) {
        record.playerSeed = seed;
        record.playerWorld = 1;
        driver.Build([&] {
            player = &driver.Spawn("Player", playerAt);
            player->SetTag("Player");
            ground = &driver.Spawn("Ground");
            ground->transform().SetLocalScale({40, 1, 40});
            ground->AddComponent<eng::MeshRenderer>().mesh = "plane";
            MaterialFieldBuilder::Build(eng::SceneManager::GetActiveScene(), 1, *ground);
            GameObject* controller = GameObject::Find("MaterialController");
            field = controller->GetComponent<MaterialController>();
            respawn = controller->GetComponent<RespawnManager>();
            auto& camp = driver.Spawn("Camp Ground");  // the base camp's disc at its first size
            camp.transform().SetLocalScale({2, 1, 2});
            field->cylinder = &camp;
            if (tune) tune(*field);
        });
        driver.Step();
    }

    static std::vector<Wood*> Nodes() { return eng::FindObjectsOfType<Wood>(); }

    static std::vector<Vector3> Positions() {
        std::vector<Vector3> positions;
        for (Wood* node : Nodes()) positions.push_back(node->transform().position());
        std::ranges::sort(positions, Before);
        return positions;
    }

    int Ring(const Wood& node) const {
        const float d = eng::Distance(node.transform().position(), player->transform().position());
        return static_cast<int>(std::floor(d / field->groupDistanceRange));
    }

    // A node of the material placed by hand under its kind's root.
    Wood& Node(const std::string& material, Vector3 at) {
        eng::Transform* node = MaterialFactory::SummonMaterial(Material(material));
        node->SetPosition(at);
        node->SetParent(
            &field->RootOf(node->gameObject().GetComponent<Wood>()->config->materialType)->transform());
        RES::EnemyList()->Add(&node->gameObject());
        driver.Step();
        return *node->gameObject().GetComponent<Wood>();
    }

    // An open request for a product the player has none of.
    void Request(const std::string& product) {
        record.requestData = {{"Request", false, {{product, 2, true}}}};
    }
};

}  // namespace

TEST(MaterialField, TheSameSeedLaysOutTheSameSpots) {
    const auto first = FieldRig(1234).Positions();
    const auto again = FieldRig(1234).Positions();
    const auto other = FieldRig(99).Positions();
    EXPECT_EQ(first.size(), 40u);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST(MaterialField, SpotsKeepApartOffTheCampAndOnTheGround) {
    FieldRig rig(7);
    const auto positions = FieldRig::Positions();
    const float exclusion = rig.field->multiplierExclusiveRadius * 2 * 0.5f;
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        EXPECT_LE(std::abs(p.x), 20);
        EXPECT_LE(std::abs(p.z), 20);
        EXPECT_EQ(p.y, rig.field->groundHeight);
        EXPECT_GT(eng::Distance(p, Vector3(0)), exclusion) << "off the camp's ground";
        for (size_t j = i + 1; j < positions.size(); ++j)
            EXPECT_GE(eng::Distance(p, positions[j]), rig.field->positionTolerance);
    }
}

TEST(MaterialField, WoodAnywhereThenStoneAndCopperRingByRingThenTheRarerOnes) {
    FieldRig rig(5, [](MaterialController& field) {
        Counts{.wood = 10, .stone = 12, .copper = 4, .iron = 6, .gold = 3}.ApplyTo(field);
    });
    const struct {
        MaterialType type;
        int count;
    } expected[] = {{MaterialType::Wood, 10}, {MaterialType::Stone, 12}, {MaterialType::Copper, 4},
                    {MaterialType::Iron, 6},  {MaterialType::Gold, 3},   {MaterialType::Titanium, 0}};
    for (const auto& [type, count] : expected) {
        const auto& nodes = rig.field->RootOf(type)->transform().children();
        EXPECT_EQ(static_cast<int>(nodes.size()), count) << "kind " << static_cast<int>(type);
        for (const eng::Transform* node : nodes)
            EXPECT_EQ(node->gameObject().GetComponent<Wood>()->config->materialType, type);
    }
    EXPECT_EQ(RES::EnemyList()->Count(), 35u) << "every node is hittable";

    auto ringsOf = [&](std::initializer_list<MaterialType> types) {
        std::vector<int> rings;
        for (MaterialType type : types)
            for (const eng::Transform* node : rig.field->RootOf(type)->transform().children())
                rings.push_back(rig.Ring(*node->gameObject().GetComponent<Wood>()));
        return rings;
    };
    const auto common = ringsOf({MaterialType::Stone, MaterialType::Copper});
    const auto iron = ringsOf({MaterialType::Iron});
    const auto gold = ringsOf({MaterialType::Gold});
    EXPECT_LE(std::ranges::max(common), std::ranges::min(iron)) << "the rarer materials stand farther out";
    EXPECT_LE(std::ranges::max(iron), std::ranges::min(gold));
}

TEST(MaterialField, TooLittleGroundPlacesWhatFitsAndSaysSo) {
    FieldRig rig(3, [](MaterialController& field) {
        Counts{.wood = 20, .stone = 10}.ApplyTo(field);
        field.cylinder = nullptr;
        field.groundArea->transform().SetLocalScale({4, 1, 4});
    });
    const auto placed = FieldRig::Nodes().size();
    EXPECT_GT(placed, 0u);
    EXPECT_LT(placed, 30u);
    EXPECT_TRUE(rig.driver.LogContains("Failed to find a unique position after 100 attempts."));
    EXPECT_EQ(rig.field->RootOf(MaterialType::Stone)->transform().childCount(), 0)
        << "wood took every spot there was";
}

TEST(MaterialField, WithoutAGroundToMeasureNothingIsLaidOut) {
    {
        FieldRig rig(1, [](MaterialController& field) { field.groundArea = nullptr; });
        EXPECT_TRUE(rig.driver.LogContains("Ground Area is not assigned!"));
        EXPECT_TRUE(FieldRig::Nodes().empty());
    }
    {
        FieldRig rig(1, [](MaterialController& field) { field.groundArea = &GameObject::Create("Bare"); });
        EXPECT_TRUE(rig.driver.LogContains("Ground Area must have a Renderer to calculate bounds!"));
        EXPECT_TRUE(FieldRig::Nodes().empty());
    }
}

TEST(MaterialField, RingsAndTheCampCircle) {
    FieldRig rig(1, [](MaterialController& field) {
        Counts{}.ApplyTo(field);
        field.groupDistanceRange = 6;
        field.multiplierExclusiveRadius = 6;  // 6 around the disc of scale 2
    });
    const struct {
        float distance;
        std::string ring;
    } rings[] = {{0, "Group A"}, {5.99f, "Group A"}, {6, "Group B"}, {25, "Group E"}};
    for (const auto& [distance, ring] : rings) EXPECT_EQ(rig.field->GetGroupName(distance), ring) << distance;
    EXPECT_EQ(rig.field->CalculateGroup({0, 0, 13}), 2);
    EXPECT_TRUE(rig.field->IsOnCircleArea({5.9f, 0, 0}));
    EXPECT_FALSE(rig.field->IsOnCircleArea({4.3f, 0, 4.3f}));
}

TEST(MaterialField, FartherRingsFavourTheMaterialsThatGrowWithDistance) {
    FieldRig rig(1, [](MaterialController& field) {
        Counts{}.ApplyTo(field);
        field.groupDistanceRange = 10;
        field.materialSOs = {Material("Stone"), Material("Gold")};  // gold's weight grows per ring
    });
    Material("Gold")->multiplierPerGroup = 2;
    auto goldShare = [&](Vector3 at) {
        int gold = 0;
        for (int i = 0; i < 2000; ++i) gold += rig.field->DetermineMaterialToSpawn(at)->nama == "Gold";
        return gold / 2000.0f;
    };
    EXPECT_NEAR(goldShare({0, 0, 0}), 0.25f / (0.95f + 0.25f), 0.04f);  // stone's 1 is held to 0.95
    EXPECT_GT(goldShare({30, 0, 0}), 0.97f) << "stone's weight has fallen to the floor of 0.01";
}

TEST(RespawnManager, DrawsByWeightFromTheListOfAMiningPower) {
    FieldRig rig(1, [](MaterialController& field) { Counts{}.ApplyTo(field); });
    RespawnManager& respawn = *rig.respawn;
    respawn.respawnMaterials = {{"Stone", {{Material("Stone"), 1}}},
                                {"Copper", {{Material("Copper"), 3}, {Material("Stone"), 1}}},
                                {"Nothing", {}}};
    int copper = 0;
    for (int i = 0; i < 2000; ++i) copper += respawn.GetMaterial(1) == Material("Copper");
    EXPECT_NEAR(copper / 2000.0f, 0.75f, 0.04f);
    EXPECT_TRUE(rig.driver.LogContains("get array number on : 1"));
    EXPECT_TRUE(rig.driver.LogContains("respawn per level : Copper"));
    EXPECT_EQ(respawn.GetMaterial(0), Material("Stone"));
    EXPECT_EQ(respawn.GetMaterial(2), nullptr) << "an empty list draws nothing";
    EXPECT_EQ(respawn.GetMaterial(9), nullptr) << "a power beyond the lists draws nothing";
    EXPECT_EQ(respawn.GetMaterial(-1), nullptr);
    EXPECT_EQ(respawn.FindRespawnPerLevel("Copper"), &respawn.respawnMaterials[1]);
    EXPECT_EQ(respawn.FindRespawnPerLevel("Gold"), nullptr);
    EXPECT_EQ(respawn.GetMaterialAccordingNameMaterial(*Material("Stone")), Material("Stone"));

    EXPECT_EQ(respawn.GetMaterial(), nullptr) << "no pickaxe equipped";
    rig.record.myWeapons = {{"1_Pickaxe", true, true, true}};
    EXPECT_EQ(respawn.GetMaterial(), Material("Stone")) << "the list at the pickaxe's power 0";
}

TEST(RespawnManager, SwapBringsAFarNodeOfTheNeededMaterialToTheDepletedOne) {
    struct Case {
        std::string name;
        std::string request;  // empty: no open request
        Vector3 ironAt;
        size_t lists;  // how many respawn lists the scene has
        bool swapped;
    } cases[] = {
        {"far iron node", "Iron Ingot", {18, 0, 0}, 9, true},
        {"iron node too near the player", "Iron Ingot", {12, 0, 0}, 9, false},
        {"no open request", "", {18, 0, 0}, 9, false},
        {"no list for iron's power", "Iron Ingot", {18, 0, 0}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FieldRig rig(1, [](MaterialController& field) { Counts{}.ApplyTo(field); }, {0, 0, 0});
        rig.respawn->respawnMaterials.resize(c.lists);
        if (c.lists > 2) rig.respawn->respawnMaterials[2].respawns = {{Material("Iron"), 1}};  // iron's power
        if (!c.request.empty()) rig.Request(c.request);
        Wood& depleted = rig.Node("Stone", {3, 0, 3});
        Wood& iron = rig.Node("Iron", c.ironAt);

        rig.respawn->SwapMaterial(depleted.transform());

        EXPECT_EQ(iron.transform().position(), c.swapped ? Vector3(3, 0, 3) : c.ironAt);
        EXPECT_EQ(depleted.transform().position(), c.swapped ? c.ironAt : Vector3(3, 0, 3));
    }
}

TEST(RespawnManager, DepletedRockIsSwappedAfterItsRespawnTimeButWoodOnlyRegrows) {
    FieldRig rig(1, [](MaterialController& field) { Counts{}.ApplyTo(field); }, {0, 0, 0});
    rig.record.myWeapons = {{"1_Pickaxe", true, true, true}};
    rig.Request("Brick");  // stone is what the forge lacks
    Wood& rock = rig.Node("Stone", {9, 0, 0});
    Wood& farRock = rig.Node("Stone", {0, 0, 18});
    Wood& tree = rig.Node("Wood", {0, 0, 9});
    Wood& farTree = rig.Node("Wood", {18, 0, 0});
    for (int i = 0; i < 6; ++i) {
        rock.Pick();
        tree.Pick();
    }
    rig.driver.Advance(9.5f);
    EXPECT_EQ(rock.transform().position(), Vector3(9, 0, 0));
    rig.driver.Advance(1);
    EXPECT_EQ(rock.transform().position(), Vector3(0, 0, 18)) << "10 s after depletion";
    EXPECT_EQ(farRock.transform().position(), Vector3(9, 0, 0));
    EXPECT_EQ(rock.Strength(), 6) << "regrown in the same frame";
    EXPECT_FALSE(rock.onDestroy);
    EXPECT_EQ(tree.transform().position(), Vector3(0, 0, 9));
    EXPECT_EQ(farTree.transform().position(), Vector3(18, 0, 0));
    EXPECT_EQ(tree.Strength(), 6);
}

TEST(RespawnManager, RingRespawnPlacesANodeOnTheCircleAfterItsDelay) {
    FieldRig rig(1, [](MaterialController& field) { Counts{}.ApplyTo(field); });
    rig.Request("Copper Ingot");
    eng::GameObject& root = *rig.respawn->rootMaterial;
    const int before = root.transform().childCount();

    rig.respawn->GetMaterial(Vector3(0, 0, 10), 500);
    EXPECT_TRUE(rig.driver.LogContains("hasil : "));
    rig.driver.Advance(0.45f);
    EXPECT_EQ(root.transform().childCount(), before);
    rig.driver.Advance(0.1f);
    ASSERT_EQ(root.transform().childCount(), before + 1);
    const eng::Transform& node = root.transform().GetChild(before);
    EXPECT_NEAR(eng::Distance(node.position(), Vector3(0)), 10, 1e-3f);
    EXPECT_TRUE(RES::EnemyList()->Contains(&node.gameObject()));
}

TEST(RespawnManager, RingRespawnWithEverySpotTakenPlacesNothing) {
    FieldRig rig(1, [](MaterialController& field) { Counts{}.ApplyTo(field); });
    rig.Request("Copper Ingot");
    eng::GameObject& root = *rig.respawn->rootMaterial;
    for (int i = 0; i < 40; ++i) {
        const float angle = 2 * 3.14159265f * i / 40;
        GameObject::Create("Blocker", &root.transform())
            .transform()
            .SetPosition({10 * std::cos(angle), 0, 10 * std::sin(angle)});
    }
    rig.respawn->GetMaterial(Vector3(10, 0, 0), 0);
    rig.driver.Advance(0.1f);
    EXPECT_EQ(root.transform().childCount(), 40);
    EXPECT_TRUE(
        rig.driver.LogContains("Could not find valid spawn position after 100 attempts, this pos : ("));
}

TEST(MaterialField, GameplayWorldsStartWithTheirField) {
    struct Case {
        std::string scene;
        int world;
        size_t nodes;
    } cases[] = {{"Gameplay 1", 1, 40}, {"Gameplay 2", 2, 40}, {"Gameplay 3", 3, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Driver driver;
        auto& data = driver.Spawn<DATA>("DATA");
        data.playerData.playerWorld = c.world;
        driver.LoadScene(c.scene);
        driver.Step(2);
        ASSERT_TRUE(MaterialController::Instance);
        const auto nodes = FieldRig::Nodes();
        EXPECT_EQ(nodes.size(), c.nodes);
        EXPECT_EQ(RES::EnemyList()->Count(), c.nodes);
        for (Wood* node : nodes) {
            EXPECT_FALSE(MaterialController::Instance->IsOnCircleArea(node->transform().position()));
            EXPECT_EQ(node->gameObject().name(),
                      "Node " + node->config->nama + " " + std::to_string(c.world) + "(Clone)");
        }
        EXPECT_TRUE(RespawnManager::instance);
    }
}
