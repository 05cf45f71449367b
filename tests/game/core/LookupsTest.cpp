#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/testing/Driver.h"
#include "game/core/DATA.h"

using eng::testing::Driver;

namespace {

struct Lookups : ::testing::Test {
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;

    std::shared_ptr<MaterialSO> Material(const std::string& name) {
        return eng::Resources::Load<MaterialSO>("Material/" + name);
    }
    static RequestData Request(std::string id, std::vector<Storage> items) {
        return {std::move(id), false, std::move(items)};
    }
};

}  // namespace

TEST_F(Lookups, RecordLookupsReturnTheFirstMatchOrNothing) {
    record.myWeapons = {
        {"1_Pickaxe", true, true, false}, {"2_Pickaxe", true, true, true}, {"3_Pickaxe", true, true, true}};
    EXPECT_EQ(data.FindActiveWeapon(), &record.myWeapons[1]);
    EXPECT_EQ(data.FindMyWeapon("3_Pickaxe"), &record.myWeapons[2]);
    EXPECT_EQ(data.FindMyWeapon("3_pickaxe"), nullptr) << "names compare exactly";
    EXPECT_EQ(data.FindMyShop("Health"), nullptr);
    EXPECT_EQ(data.FindProgressionPlayer(3), nullptr);
    record.hasilOlah = {{"Brick", 2, true}, {"Nonexistent", 5, true}};
    EXPECT_EQ(data.FindHasilOlah("Brick"), &record.hasilOlah[0]);
    EXPECT_EQ(data.FindHasilOlah("Nonexistent"), nullptr)
        << "an entry whose definition is missing never matches";
    EXPECT_EQ(data.FindHasilOlahName("Nonexistent"), &record.hasilOlah[1]);
}

TEST_F(Lookups, AddToBaseCampStacksOneUnitAtATime) {
    Storage stone{"Stone", 5, false};
    EXPECT_EQ(data.AddToBaseCamp(stone), nullptr) << "a new entry: nothing to return";
    Storage* raised = data.AddToBaseCamp(stone);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(raised->amount, 2);
    ASSERT_EQ(record.storagesBaseCamp.size(), 1u);

    data.AddToBaseCamp({"Mystery", 1, false});
    data.AddToBaseCamp({"Mystery", 1, false});
    EXPECT_EQ(record.storagesBaseCamp.size(), 2u) << "an unknown material still stacks";

    data.AddHasilOlah(*Material("Stone")->hasilOlah);
    data.AddHasilOlah(*Material("Stone")->hasilOlah);
    ASSERT_EQ(record.hasilOlah.size(), 1u);
    EXPECT_EQ(record.hasilOlah[0].materialSO, "Brick");
    EXPECT_EQ(record.hasilOlah[0].amount, 2);
    EXPECT_TRUE(record.hasilOlah[0].isHasilOlah);
}

TEST_F(Lookups, ForgeFirstPicksWhatAnOpenRequestStillLacks) {
    const int needed = Material("Copper")->requiredmentOlah;
    struct Case {
        const char* what;
        std::vector<Storage> camp, owned;
        std::vector<RequestData> requests;
        const char* expected;  // base-camp material, or nullptr
    } cases[] = {
        {"no request", {{"Stone", 10, false}}, {}, {}, nullptr},
        {"lacking brick", {{"Stone", 10, false}}, {}, {Request("R", {{"Brick", 2, true}})}, "Stone"},
        {"brick covered",
         {{"Stone", 10, false}},
         {{"Brick", 2, true}},
         {Request("R", {{"Brick", 2, true}})},
         nullptr},
        {"too little copper",
         {{"Copper", needed - 1, false}},
         {},
         {Request("R", {{"Copper Ingot", 1, true}})},
         nullptr},
        {"second request",
         {{"Stone", 10, false}, {"Copper", needed, false}},
         {{"Brick", 3, true}},
         {Request("A", {{"Brick", 3, true}}), Request("B", {{"Copper Ingot", 1, true}})},
         "Copper"},
        {"wood never", {{"Wood", 50, false}}, {}, {Request("R", {{"Brick", 1, true}})}, nullptr},
    };
    for (const auto& c : cases) {
        record.storagesBaseCamp = c.camp;
        record.hasilOlah = c.owned;
        record.requestData = c.requests;
        Storage* chosen = data.MaterialNeedToForgeFirst();
        if (!c.expected) {
            EXPECT_EQ(chosen, nullptr) << c.what;
        } else {
            ASSERT_NE(chosen, nullptr) << c.what;
            EXPECT_EQ(chosen->materialSO, c.expected) << c.what;
        }
    }
}

TEST_F(Lookups, RespawnChoiceFollowsTheFirstUncoveredItem) {
    record.requestData = {Request("A", {{"Brick", 2, true}}), Request("B", {{"Iron Ingot", 1, true}})};
    record.hasilOlah = {{"Brick", 2, true}};
    ASSERT_NE(data.MaterialNeedToForgeForRespawnMaterial(), nullptr);
    EXPECT_EQ(data.MaterialNeedToForgeForRespawnMaterial()->materialSO, "Iron Ingot");
    EXPECT_TRUE(driver.LogContains("respawn ini : Iron Ingot"));

    record.hasilOlah = {{"Brick", 1, true}};
    EXPECT_EQ(data.MaterialNeedToForgeForRespawnMaterial(), &record.hasilOlah[0]) << "owned but short";

    record.hasilOlah = {{"Brick", 5, true}, {"Iron Ingot", 5, true}};
    EXPECT_EQ(data.MaterialNeedToForgeForRespawnMaterial(), &record.requestData[0].modifiedRequestItems[0])
        << "everything covered: the first item";

    record.requestData.clear();
    EXPECT_EQ(data.MaterialNeedToForgeForRespawnMaterial(), nullptr);

    auto iron = data.FindMaterialAccordingHasilOlah({"Iron Ingot", 1, true});
    ASSERT_TRUE(iron);
    EXPECT_EQ(iron->nama, "Iron");
    EXPECT_EQ(data.FindMaterialAccordingHasilOlah({"Nothing", 1, true}), nullptr);
}

TEST_F(Lookups, PickaxeLookupsByIdAndMiningPower) {
    EXPECT_EQ(data.FindActiveWeaponSO(), nullptr) << "nothing equipped";
    record.myWeapons = {{"1_Pickaxe", true, true, false}, {"3_Pickaxe", true, true, true}};
    auto equipped = data.FindActiveWeaponSO();
    ASSERT_TRUE(equipped);
    EXPECT_EQ(equipped->nama, "Level 3");
    EXPECT_EQ(equipped->miningPower, 2);

    auto byPower = DATA::FindWeaponSOAccordingMiningPower(2);
    ASSERT_TRUE(byPower);
    EXPECT_EQ(byPower->name, "3_Pickaxe");
    EXPECT_EQ(DATA::GetWeaponSOAccordingMaterialLevel(2), byPower);
    EXPECT_EQ(DATA::FindWeaponSOAccordingMiningPower(999), nullptr);
    EXPECT_EQ(data.FindMyWeaponAccordingMiningPower(2), &record.myWeapons[1]);
    EXPECT_EQ(data.FindMyWeaponAccordingMiningPower(999), nullptr);
    EXPECT_EQ(data.FindMyWeaponAccordingMiningPower(5), nullptr) << "exists in the catalogue, not owned";

    std::vector<SkillOption> options{{"Crit", "", TypeOptionSkill::cr, 0.1f},
                                     {"Dash", "", TypeOptionSkill::swiftDash, 1}};
    EXPECT_EQ(DATA::FindSkillOption("Dash", options), &options[1]);
    EXPECT_EQ(DATA::FindSkillOption("dash", options), nullptr);
}

TEST(LookupsStatic, RetrieveLevelIntFromSceneName) {
    EXPECT_EQ(DATA::retieveLevelInt("Gameplay 1"), 1);
    EXPECT_EQ(DATA::retieveLevelInt("Gameplay 2"), 2);
    EXPECT_EQ(DATA::retieveLevelInt("Gameplay 12"), 1);
    EXPECT_EQ(DATA::retieveLevelInt("MainWithUI"), 3);
}

TEST(Materials, EveryDefinitionIsNamedAfterItsAssetAndProductsResolve) {
    Driver driver;
    auto materials = eng::Resources::LoadAll<MaterialSO>("Material");
    auto products = eng::Resources::LoadAll<MaterialSO>("HasilOlah");
    EXPECT_EQ(materials.size(), 10u);
    EXPECT_EQ(products.size(), 8u);
    for (const auto& m : materials) {
        EXPECT_EQ(m->nama, m->name);
        EXPECT_EQ(m->description, "This is " + m->name);
        EXPECT_EQ(m->mesh.size(), 3u) << m->name;
        bool forgeable = m->name != "Wood" && m->name != "Meteorite";
        EXPECT_EQ(m->hasilOlah != nullptr, forgeable) << m->name;
    }
    for (const auto& p : products) {
        EXPECT_TRUE(p->isHasilOlah);
        EXPECT_EQ(p->nama, p->name);
    }
    EXPECT_FALSE(driver.LogContains("asset not found"));
}
