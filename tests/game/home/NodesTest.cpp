/*
 * Exercises the mineable nodes: what a hit needs and yields, how a node wears, regrows or is
 * destroyed, and how its pieces reach the player. `NodeRig` sets up a small world in which a test
 * makes a node, hits it with `Pick` and then reads strength, bag, floating numbers and pieces. A
 * hit without an argument is the player's, while one with an object is a worker's and pays into
 * that object's bag. Materials and the player sheet are shared objects, so a value changed by a
 * test reaches the nodes that use it. The last test runs the same chain in a real gameplay scene,
 * without calling `Pick` itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TutorialDone.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/FloatingText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/combat/RES.h"
#include "game/config/MeshLooks.h"
#include "game/core/DATA.h"
#include "game/core/FloatingNumberSpawner.h"
#include "game/core/GameplayManager.h"
#include "game/home/BagSystem.h"
#include "game/home/MaterialScript/IBag.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/MaterialScript/MaterialFactory.h"
#include "game/home/MaterialScript/SplashMaterial.h"
#include "game/home/MaterialScript/Wood.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;

namespace {

// Instances carry the prefab's name with "(Clone)" added, and the lookup below compares the full
// name.
constexpr const char* kNumber = "Number Splash Material(Clone)";
constexpr const char* kPiece = "Splash Material(Clone)";

// A hired worker's bag: keeps what it is given.
struct WorkerBag : eng::Component, IBag {
    // Kept in order of arrival, one entry per hit, so a test can check each payment on its own.
    std::vector<Storage> received;
    void AddStorage(const Storage& entry) override { received.push_back(entry); }
    void RemoveStorage(const Storage&) override {}
};

// A copy of what a floating number displays, which stays readable after the text object is gone.
struct Number {
    std::string text;
    std::string icon;
};

// A started mining world without a layout: the record, a player with its bag (capacity 20)
// and a field controller whose ground holds no nodes.
struct NodeRig {
    // The order of these members matters: `data` is spawned through `driver`, and `record` refers
    // into `data`, so each must be initialised after the one it uses.
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;
    // The sheet's `amountPick` is added to a material's `valuePickup` to give the worth of one
    // player hit: 1 + 2 makes 3.
    std::shared_ptr<PlayerSO> sheet = RES::PlayerData();
    GameObject* player = nullptr;
    BagSystem* bag = nullptr;
    MaterialController* field = nullptr;

    explicit NodeRig(int world = 1, const std::string& pickaxe = "1_Pickaxe") {
        // World and pickaxe are written before the objects are built, so components that read the
        // record on starting see them. An empty `pickaxe` adds no weapon at all.
        record.playerWorld = world;
        if (!pickaxe.empty()) record.myWeapons = {{pickaxe, true, true, true}};
        driver.Build([&] {
            player = &driver.Spawn("Player", {0, 0, -6});
            player->SetTag("Player");
            bag = &player->AddComponent<BagSystem>();
            auto& hub = driver.Spawn<GameplayManager>("GameplayManager");
            // The two spawners show the messages for a too weak pickaxe and a full bag, so they
            // are wired before the first step.
            hub.numberNeedLevelPickaxe = &Spawner(hub, "NumberNeedLevelPickaxe");
            hub.numberMaxBag = &Spawner(hub, "NumberMaxBag");
            field = &driver.Spawn<MaterialController>("MaterialController");
            field->groundArea = &driver.Spawn("Ground");
            field->groundArea->AddComponent<eng::MeshRenderer>().mesh = "plane";
        });
        driver.Step();
    }

    static FloatingNumberSpawner& Spawner(GameplayManager& hub, const char* name) {
        return GameObject::Create(name, &hub.transform()).AddComponent<FloatingNumberSpawner>();
    }

    static std::shared_ptr<MaterialSO> Material(const std::string& name) {
        // Loading the same name again gives the same object, as the factory test shows by
        // comparing pointers. A change made through one result is therefore seen by the nodes too.
        return eng::Resources::Load<MaterialSO>("Material/" + name);
    }

    // A started node, listed as hittable, as the field places one.
    Wood& Node(const std::string& material, Vector3 at = {20, 0, 0}) {
        eng::Transform* node = MaterialFactory::SummonMaterial(Material(material));
        node->SetPosition(at);
        // The rig enters the node in the list itself, as no field places it here. This is the one
        // entry that `Listings` is expected to find.
        RES::EnemyList()->Add(&node->gameObject());
        // One frame, so the node has started and has its strength and model before the test gets
        // it.
        driver.Step();
        return *node->gameObject().GetComponent<Wood>();
    }

    // The camp's ground disc at the origin, 8 across.
    void Camp() {
        auto& disc = driver.Spawn("Camp Area");
        // A width of 8 means a radius of 4: a node at (1, 0, 1) is about 1.4 from the centre and
        // inside, one at (10, 0, 10) is about 14 away and outside.
        disc.transform().SetLocalScale({8, 1, 8});
        field->cylinder = &disc;
    }

    std::vector<Number> Numbers() const {
        std::vector<Number> shown;
        for (auto* text : eng::FindObjectsOfType<eng::FloatingText>()) {
            // Other floating texts are skipped before their "Icon" child is looked up, since they
            // need not have one.
            if (text->gameObject().name() != kNumber) continue;
            auto* icon = text->transform().Find("Icon")->gameObject().GetComponent<eng::Image>();
            shown.push_back({text->text, icon->sprite});
        }
        return shown;
    }

    static std::vector<GameObject*> Pieces() {
        // The pointers are a snapshot: once a piece has reached the player and is gone, its entry
        // must not be used.
        std::vector<GameObject*> pieces;
        for (auto* piece : eng::FindObjectsOfType<SplashMaterial>()) pieces.push_back(&piece->gameObject());
        return pieces;
    }

    static long Listings(const Wood& node) {
        const auto& items = RES::EnemyList()->items;
        // Counts entries instead of just looking for one, so a node listed twice shows up as 2.
        return std::ranges::count_if(items, [&](const auto& entry) { return entry == &node.gameObject(); });
    }

    // Seconds of scaled time until the condition holds, stepping 10 ms frames.
    float SecondsUntil(const std::function<bool()>& condition, float limit) {
        // The condition is tested before the first step, so one that already holds gives 0, and
        // one that never does gives about `limit`. Callers allow a small tolerance for the 10 ms
        // frames and the summed floats.
        float waited = 0;
        while (!condition() && waited < limit) {
            driver.Step(1, 0.01f);
            waited += 0.01f;
        }
        return waited;
    }
};

// The stage the node's model shows, by comparing it with the catalogue of looks.
std::string StageShown(const Wood& node, const std::string& prefix) {
    // Mesh, colour and scale must all match, because stages may share a shape. The stages are
    // tried from full to stump and the first match wins; a model that fits none gives "none". A
    // prefix without all the tried stages in the catalogue makes `at` throw.
    const auto& mesh = node.transform().Find("Mesh")->gameObject();
    const auto* renderer = mesh.GetComponent<eng::MeshRenderer>();
    const auto looks = eng::Resources::Load<MeshLooks>("Mesh/Looks");
    for (const char* stage : {"_full", "_worn", "_low", "_stump"}) {
        const MeshLook& look = looks->looks.at(prefix + stage);
        if (renderer->mesh == look.shape && renderer->color == look.color &&
            mesh.transform().localScale() == look.scale)
            return prefix + stage;
    }
    return "none";
}

bool Punched(const Wood& node) {
    // Not a plain query: it finishes the node's running tweens and tells whether there were any. A
    // second call without a new hit in between gives false, which is why tests also call it to
    // clear an earlier shake.
    return eng::Tweens::Complete(node.transform()) > 0;
}

}  // namespace

// A hit that is too weak changes nothing on the node or in the bag, but shows the pickaxe that
// would do. Copper in world 1 with "1_Pickaxe" keeps its full strength, leaves the bag empty and
// `firstHit` false, and shows "Level 2" with that pickaxe's icon.
TEST(MaterialNode, PlayerHitNeedsTheMiningPowerOfItsWorld) {
    struct Case {
        int world;
        std::string material;
        std::string pickaxe;
        bool mined;
        std::string text;
        std::string icon;
    } cases[] = {
        {1, "Stone", "1_Pickaxe", true, "+1", "icon_stone"},
        {0, "Stone", "1_Pickaxe", true, "+1", "icon_stone"},  // before any world started: world 1's rules
        {1, "Copper", "1_Pickaxe", false, "Level 2", "Pickaxe 2"},
        {2, "Gold", "11_Pickaxe", false, "Level 12", "Pickaxe 12"},  // needs 3 + 8 = 11, has 10
        {2, "Gold", "12_Pickaxe", true, "+1", "icon_gold"},
        {3, "Wood", "17_Pickaxe", true, "+1", "icon_wood"},
        {3, "Wood", "16_Pickaxe", false, "Level 17", "Pickaxe 17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.material + " in world " + std::to_string(c.world) + " with " + c.pickaxe);
        NodeRig rig(c.world, c.pickaxe);
        Wood& node = rig.Node(c.material);
        const int full = node.Strength();
        // Clears any tween left from making the node, so the check at the end sees only the shake
        // of this hit.
        Punched(node);

        node.Pick();

        EXPECT_EQ(node.Strength(), c.mined ? full - 1 : full);
        EXPECT_EQ(rig.bag->GetAmountAllItem(), c.mined ? 1 : 0);
        EXPECT_EQ(node.firstHit, c.mined);
        ASSERT_EQ(rig.Numbers().size(), 1u);
        EXPECT_EQ(rig.Numbers()[0].text, c.text);
        EXPECT_EQ(rig.Numbers()[0].icon, c.icon);
        EXPECT_TRUE(Punched(node)) << "the node shakes either way";
    }
}

TEST(MaterialNode, HitWithoutRoomPickaxeOrKnownPickaxeLevelYieldsNothing) {
    {
        SCOPED_TRACE("18 of 20 carried");
        NodeRig rig;
        rig.bag->AddBag(18, *NodeRig::Material("Stone"));
        Wood& node = rig.Node("Stone");
        Punched(node);
        // 18 + 3 would be 21, over the capacity of 20. The hit is refused whole: the two units
        // that would fit are not taken.
        rig.sheet->amountPick = 2;  // the hit is worth 3
        node.Pick();
        EXPECT_EQ(rig.bag->GetAmountAllItem(), 18);
        EXPECT_EQ(node.Strength(), 6);
        EXPECT_FALSE(Punched(node)) << "a full bag leaves the node as it was";
        ASSERT_EQ(rig.Numbers().size(), 1u);
        EXPECT_EQ(rig.Numbers()[0].text, "Bag is full!");

        rig.sheet->amountPick = 1;  // worth 2: just fits
        node.Pick();
        EXPECT_EQ(rig.bag->GetAmountAllItem(), 20);
        // A hit costs the node one strength however many units it pays: two units went into the
        // bag, but strength fell from 6 to 5.
        EXPECT_EQ(node.Strength(), 5);
    }
    {
        SCOPED_TRACE("no pickaxe equipped");
        NodeRig rig(1, "");
        Wood& node = rig.Node("Stone");
        node.Pick();
        EXPECT_EQ(node.Strength(), 6);
        EXPECT_EQ(rig.bag->GetAmountAllItem(), 0);
        // Unlike a pickaxe that is too weak, a missing one shows no number.
        EXPECT_TRUE(rig.Numbers().empty());
    }
    {
        SCOPED_TRACE("a saved pickaxe the catalogue lacks mines with the starting tool's power");
        NodeRig rig(1, "99_Pickaxe");
        Wood& node = rig.Node("Stone");
        node.Pick();
        // The second hit is there for the log check below: both hits pay, but the message may
        // appear only once.
        node.Pick();
        EXPECT_EQ(node.Strength(), 4);
        EXPECT_EQ(rig.bag->GetAmountAllItem(), 2);
        const auto& lines = eng::Log::Captured();
        EXPECT_EQ(std::ranges::count_if(lines,
                                        [](const eng::LogLine& line) {
                                            return line.text.find("No pickaxe '99_Pickaxe'") !=
                                                   std::string::npos;
                                        }),
                  1)
            << "said once, not on every hit";
    }
    {
        SCOPED_TRACE("no pickaxe has the power the node asks for");
        NodeRig rig(3, "25_Pickaxe");
        Wood& node = rig.Node("Meteorite");
        // Set on the shared config after the node was made, so the requirement is read when the
        // hit comes. With no pickaxe strong enough there is no level to name, so the number is
        // left out while the shake stays.
        node.config->requiredPickaxe = 40;
        node.Pick();
        EXPECT_EQ(node.Strength(), 12);
        EXPECT_TRUE(rig.Numbers().empty()) << "nothing to point the player to";
        EXPECT_TRUE(Punched(node));
    }
}

TEST(MaterialNode, WearsStageByStageAndLeavesTheHittableListWhenDepleted) {
    NodeRig rig;
    Wood& node = rig.Node("Stone");  // strength 6
    EXPECT_EQ(StageShown(node, "stone"), "stone_full");
    // The hits take strength from 5 down to 0: 5 still looks full, 4 and 3 worn, 2 and 1 low, and
    // the stump appears only at 0.
    const char* afterHit[] = {"stone_full", "stone_worn", "stone_worn",
                              "stone_low",  "stone_low",  "stone_stump"};
    for (const char* stage : afterHit) {
        node.Pick();
        EXPECT_EQ(StageShown(node, "stone"), stage) << "at strength " << node.Strength();
    }
    EXPECT_EQ(node.Strength(), 0);
    EXPECT_TRUE(node.IsPicked());
    // A depleted node stays in the scene but can no longer be hit: its collider is off and it has
    // left the list.
    EXPECT_FALSE(node.GetComponent<eng::Collider>()->enabled());
    EXPECT_EQ(NodeRig::Listings(node), 0);
    EXPECT_TRUE(rig.driver.LogContains("Telah di pick : True"));

    node.Pick();
    EXPECT_EQ(rig.bag->GetAmountAllItem(), 6) << "a depleted node yields nothing";
}

TEST(MaterialNode, WorldsWithoutTheirOwnWearStagesUseTheLastOnes) {
    NodeRig rig(3);
    auto stone = NodeRig::Material("Stone");
    // Cut down before the node is made, so world 3 finds a single entry and has to fall back on
    // it.
    stone->mesh.resize(1);
    Wood& node = rig.Node("Stone");
    EXPECT_EQ(StageShown(node, "stone"), "stone_full");
    stone->mesh.clear();
    // Half of the full strength of 6 would show the worn look if stages were there. The full look
    // staying proves that the empty list left the model alone.
    node.strength = 3;
    node.SetupMesh();  // a material without stages keeps the model it has
    EXPECT_EQ(StageShown(node, "stone"), "stone_full");
}

TEST(MaterialNode, RegrowsTimerRespawnAfterTheLastPlayerHit) {
    NodeRig rig;
    Wood& node = rig.Node("Stone");  // regrows 10 s after its last player hit
    int respawned = 0;
    node.SetOnlistenerRespawn([&] { ++respawned; });
    node.Pick();
    // The second hit comes at 4 s and starts the wait over. The time is measured from that hit, so
    // a timer still running from the first would give 6 instead of 10.
    rig.driver.Advance(4);
    node.Pick();
    EXPECT_NEAR(rig.SecondsUntil([&] { return node.Strength() == 6; }, 20), 10, 0.05f);
    EXPECT_FALSE(node.firstHit);
    // A worn node never left the list, so regrowing must not add it a second time. A depleted one
    // did leave, and has to be added back; the count is 1 in both cases.
    EXPECT_EQ(NodeRig::Listings(node), 1) << "a worn node is listed once after regrowing";
    EXPECT_EQ(respawned, 0) << "only a depleted node respawns";

    // Six hits use up the full strength of 6, and this time the node goes through the respawn,
    // which calls the listener.
    for (int i = 0; i < 6; ++i) node.Pick();
    EXPECT_NEAR(rig.SecondsUntil([&] { return !node.IsPicked(); }, 20), 10, 0.05f);
    EXPECT_EQ(node.Strength(), 6);
    EXPECT_TRUE(node.GetComponent<eng::Collider>()->enabled());
    EXPECT_EQ(NodeRig::Listings(node), 1);
    EXPECT_EQ(StageShown(node, "stone"), "stone_full");
    EXPECT_EQ(respawned, 1);
}

TEST(MaterialNode, WorkerHitsGiveOneUnitAndNeverPutTheRegrowOff) {
    NodeRig rig(1, "");  // workers need no pickaxe
    auto& worker = rig.driver.Spawn<WorkerBag>("Worker");
    Wood& node = rig.Node("Copper");  // strength 7, regrows after 12 s
    node.Pick(worker.gameObject());
    // Half of the 12 s pass between the two hits. The second does not restart the wait, so about 6
    // s remain; with the player's rule it would be 12.
    rig.driver.Advance(6);
    node.Pick(worker.gameObject());

    ASSERT_EQ(worker.received.size(), 2u);
    EXPECT_EQ(worker.received[0], (Storage{"Copper", 1, false}));
    EXPECT_EQ(node.Strength(), 5);
    EXPECT_EQ(rig.bag->GetAmountAllItem(), 0);
    // A worker's unit goes straight into its bag: no pieces fly, and the player's bag stays as it
    // was.
    EXPECT_TRUE(NodeRig::Pieces().empty());
    EXPECT_NEAR(rig.SecondsUntil([&] { return node.Strength() == 7; }, 20), 6, 0.05f)
        << "12 s after the first hit of the cycle";

    GameObject& stranger = rig.driver.Spawn("Stranger");
    node.Pick(stranger);
    EXPECT_EQ(node.Strength(), 7) << "a picker without a bag takes nothing";
}

TEST(MaterialNode, PiecesFlyApartThenHomeInOnThePlayer) {
    NodeRig rig;
    Wood& node = rig.Node("Stone", {4, 0, 4});
    // Three units per hit bring three pieces, but the number shown is a single "+3".
    node.config->valuePickup = 3;
    node.Pick();

    const auto pieces = NodeRig::Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    // The bag is paid at the moment of the hit. The pieces are only for show, and their arrival
    // adds nothing that this check would wait for.
    EXPECT_EQ(rig.bag->GetAmountAllItem(), 3);
    EXPECT_EQ(rig.Numbers()[0].text, "+3");
    for (GameObject* piece : pieces) {
        EXPECT_EQ(piece->GetComponent<SplashMaterial>()->timer, 0.4f);
        EXPECT_NEAR(piece->transform().position().y, 3, 1e-4f);
    }
    // The first and last piece are compared, so the ignoring has to cover more than neighbours in
    // the list.
    auto& a = *pieces[0]->GetComponent<eng::Collider>();
    auto& b = *pieces[2]->GetComponent<eng::Collider>();
    EXPECT_TRUE(eng::Physics::GetIgnoreCollision(a, b));
    rig.driver.Advance(0.25f);
    EXPECT_FALSE(eng::Physics::GetIgnoreCollision(a, b)) << "pieces collide again after 0.2 s";

    EXPECT_LT(rig.SecondsUntil([] { return NodeRig::Pieces().empty(); }, 5), 2)
        << "the pieces reach the player";
}

TEST(MaterialNode, PickBonusWithoutPiecesStillPays) {
    NodeRig rig;
    Wood& node = rig.Node("Stone");
    // 0 + 2 still pays two units. Pieces follow `valuePickup` alone, so the bonus brings none.
    node.config->valuePickup = 0;
    rig.sheet->amountPick = 2;
    node.Pick();
    EXPECT_EQ(rig.bag->GetAmountAllItem(), 2);
    EXPECT_TRUE(NodeRig::Pieces().empty());
    EXPECT_EQ(rig.Numbers()[0].text, "+2");
}

TEST(MaterialNode, DepletedNodeInTheCampIsDestroyedOnceAndSoon) {
    NodeRig rig;
    rig.Camp();
    Wood& inside = rig.Node("Stone", {1, 0, 1});
    Wood& outside = rig.Node("Stone", {10, 0, 10});
    // The reference `inside` is no longer valid once the node is destroyed; this handle turns null
    // instead and can be asked at any time.
    eng::Ref<GameObject> insideObject = &inside.gameObject();
    // Six hits deplete each node, and the 12 units together fit into the bag of 20. A smaller bag
    // would refuse hits and leave the nodes standing.
    for (int i = 0; i < 6; ++i) {
        inside.Pick();
        outside.Pick();
    }
    rig.driver.Step();
    // `onDestroy` is true while a destroy may still be ordered and turns false once it has been.
    // The node outside the camp therefore still has it true at the end.
    EXPECT_FALSE(inside.onDestroy) << "its destroy is set once, not again every frame";
    // The node goes after a short delay, not in the frame it is depleted; the bounds leave room
    // for the frame length.
    const float gone = rig.SecondsUntil([&] { return !insideObject; }, 2);
    EXPECT_GT(gone, 0.15f);
    EXPECT_LT(gone, 0.3f);
    rig.driver.Advance(1);
    EXPECT_TRUE(outside.IsAlive()) << "outside the camp a depleted node waits for its replacement";
    EXPECT_TRUE(outside.onDestroy);
}

TEST(MaterialNode, GuardCooldownLastsThreeMinutesOfRealTimeAndEndsWithItsNode) {
    NodeRig rig;
    Wood& node = rig.Node("Stone");
    eng::Time::timeScale = 0;  // real time runs on while play is paused
    node.CoolDownSpawnGuard();
    EXPECT_TRUE(node.IsSpawnedGuard());
    // The cooldown is 180 s: still on at 179.9, over at 180.1. With the time scale at 0 it can
    // only end if it counts unscaled time.
    rig.driver.Advance(179.9f, 0.1f);
    EXPECT_TRUE(node.IsSpawnedGuard());
    rig.driver.Advance(0.2f, 0.1f);
    EXPECT_FALSE(node.IsSpawnedGuard());

    Wood& doomed = rig.Node("Stone");
    doomed.CoolDownSpawnGuard();
    // Destroyed with its cooldown still running. The 181 s that follow run past its end, where a
    // wait that outlived the node would touch a dead object.
    eng::Object::Destroy(doomed.gameObject());
    rig.driver.Advance(181, 0.5f);  // the wait ends with the node, quietly
    // The time scale is global and would otherwise stay at 0 for tests that run later in the same
    // process.
    eng::Time::timeScale = 1;
}

TEST(MaterialFactory, MakesTheCurrentWorldsNodeOrSaysWhatIsMissing) {
    struct Case {
        int world;
        std::string expected;
    } cases[] = {{0, "Node Iron 1(Clone)"}, {2, "Node Iron 2(Clone)"}, {3, "Node Iron 3(Clone)"}};
    // World 0 gets the first world's template, as a record has no world before one is started.
    for (const auto& c : cases) {
        NodeRig rig(c.world);
        eng::Transform* node = MaterialFactory::SummonMaterial(NodeRig::Material("Iron"));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->gameObject().name(), c.expected);
        EXPECT_EQ(node->gameObject().tag(), "MaterialPickup");
        // Compares the pointers: the node holds the shared material itself, not a copy.
        EXPECT_EQ(node->gameObject().GetComponent<Wood>()->config, NodeRig::Material("Iron"));
    }

    NodeRig rig(5);
    EXPECT_EQ(MaterialFactory::SummonMaterial(NodeRig::Material("Iron"))->gameObject().name(),
              "Node Iron 3(Clone)")
        << "a world beyond the templates uses the last";
    EXPECT_EQ(MaterialFactory::SummonMaterial(nullptr), nullptr);
    EXPECT_TRUE(rig.driver.LogContains("MaterialConfig is null"));
    // A material with no templates is told apart from a null one by its own message; both return
    // null instead of creating a node.
    auto bare = std::make_shared<MaterialSO>();
    EXPECT_EQ(MaterialFactory::SummonMaterial(bare), nullptr);
    EXPECT_TRUE(rig.driver.LogContains("Prefab is null"));
}

TEST(MaterialNode, PlayerHitboxPicksANodeOnceAndOnlyOutsideAFight) {
    for (bool fighting : {false, true}) {
        SCOPED_TRACE(fighting ? "fighting" : "mining");
        NodeRig rig;
        Wood& node = rig.Node("Stone");
        GameplayManager::Instance->SetIsFighting(fighting);
        ASSERT_NE(eng::Instantiate("Hitbox", node.transform().position() + Vector3(0, 1, 0)), nullptr);
        // The hitbox may touch the node for several of these frames but has to pick it just once:
        // 6 becomes 5, not 0. During a fight the strength stays 6.
        rig.driver.Step(6);
        EXPECT_EQ(node.Strength(), fighting ? 6 : 5);
    }
}

TEST(MiningWorld, ThePlayerStandingByARockMinesItIntoTheBag) {
    Driver driver;
    PlayerData& record = driver.Spawn<DATA>("DATA").playerData;
    // The pickaxe has to be in the record before the scene loads, since a player without one mines
    // nothing.
    record.myWeapons = {{"1_Pickaxe", true, true, true}};
    FinishTutorial(record);
    driver.LoadScene("Gameplay 1");
    driver.Step(2);
    GameObject* player = GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    const auto& stones = MaterialController::Instance->stoneRoot->transform().children();
    ASSERT_FALSE(stones.empty());
    Wood& rock = *stones.front()->gameObject().GetComponent<Wood>();
    // Puts the player 1.2 in front of the rock. From here no input is given: the player's own
    // combo has to start and hit it.
    player->transform().SetPosition(rock.transform().position() + Vector3(0, 0, -1.2f));

    ASSERT_TRUE(driver.StepUntil([&] { return BagSystem::Instance->GetAmountAllItem() >= 2; }, 10))
        << "the combo's hitbox picks the rock";
    // Ties the units in the bag to this rock, as another one nearby could have filled it too.
    EXPECT_LT(rock.Strength(), rock.config->strength);
    EXPECT_TRUE(driver.StepUntil([] { return NodeRig::Pieces().empty(); }, 3))
        << "the pieces reach the player";
}
