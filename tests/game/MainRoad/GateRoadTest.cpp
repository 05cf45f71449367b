#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Road.h"
#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/render/FloatingText.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/config/RequestKingSO.h"
#include "game/core/DATA.h"
#include "game/home/BagSystem.h"
#include "game/home/Gate.h"
#include "game/home/RequestManager.h"

using eng::testing::Driver;
using Nimbrel::Gate;

namespace {

constexpr const char* kGatePanel = "Canvas/GatePanel";
constexpr const char* kLoad = "Canvas/GatePanel/Popup/Load";
constexpr const char* kHint = "Number Splash Material(Clone)";
constexpr const char* kPickaxeMenu = "Canvas/HUD/PickaxeMenuButton";
constexpr const char* kBuyPickaxe = "Canvas/WeaponMenu/Menu/Window/btnUpgrade";
constexpr const char* kUpgradePanel = "Canvas/WeaponMenu/PanelUpgrade";
constexpr const char* kCloseUpgrade = "Canvas/WeaponMenu/PanelUpgrade/Popup/btnClose";

std::string ActiveScene() {
    return eng::SceneManager::GetActiveScene().name();
}

eng::Json SavedRecord() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value_or("{}"), nullptr, false);
}

// A record at the end of a world: `level`, the pickaxes up to `equipped` bought, those up to
// `active` offered, `coin` in the purse and the first-world tutorial done; with `stocked`, camp
// level 3 with wood in store and a brick owned.
std::string EndOfWorld(int world, int level, int equipped, int active, int coin, bool stocked = false) {
    eng::Json weapons = eng::Json::array();
    for (int power = 0; power <= 24; ++power)
        weapons.push_back({{"ID", std::to_string(power + 1) + "_Pickaxe"},
                           {"isActive", power <= active},
                           {"isUnlock", power <= equipped},
                           {"isEquip", power == equipped}});
    eng::Json record{{"level", level},
                     {"playerWorld", world},
                     {"currentScene", "Gameplay " + std::to_string(world)},
                     {"tutorialFinish", true},
                     {"tutorialStage", 13},
                     {"currency", {{"coin", coin}}},
                     {"myWeapons", weapons}};
    if (stocked) {
        record["levelBaseCamp"] = 3;
        record["storagesBaseCamp"] = {{{"materialSO", "Wood"}, {"amount", 6}, {"isHasilOlah", false}}};
        record["hasilOlah"] = {{{"materialSO", "Brick"}, {"amount", 1}, {"isHasilOlah", true}}};
    }
    return record.dump();
}

bool Boot(Driver& driver, const std::string& world) {
    driver.LoadScene("_First");
    if (!driver.StepUntil([&] { return ActiveScene() == world; }, 10)) return false;
    driver.Advance(1);
    return true;
}

Gate& TheGate(Driver& driver) {
    return *driver.Find("Gate")->GetComponent<Gate>();
}

bool PanelOpen(Driver& driver) {
    const auto* group = driver.Find(kGatePanel)->GetComponent<eng::CanvasGroup>();
    return group->blocksRaycasts;
}

float FromGate(Driver& driver, const Road& road) {
    const eng::Vector3 gate = TheGate(driver).transform().position();
    const eng::Vector3 here = road.Here();
    return std::hypot(here.x - gate.x, here.z - gate.z);
}

// What the board of a world just entered holds: four requests, each of a definition the draw
// takes at the world's first level, its amounts scaled for that level.
void ExpectNewBoard(const eng::Json& saved, int world, int level) {
    ASSERT_EQ(saved["requestData"].size(), 4u);
    for (const eng::Json& request : saved["requestData"]) {
        const auto definition =
            eng::Resources::Load<RequestKingSO>("RequestKing/" + request["ID"].get<std::string>());
        ASSERT_NE(definition, nullptr) << request.dump();
        EXPECT_EQ(definition->level, 0) << request.dump();
        ASSERT_EQ(request["modifiedRequestItems"].size(), definition->requestItem.size()) << request.dump();
        for (size_t i = 0; i < definition->requestItem.size(); ++i)
            EXPECT_EQ(request["modifiedRequestItems"][i]["amount"],
                      RequestManager::ScaledAmount(definition->requestItem[i].amount, level, world))
                << request.dump();
    }
}

// Opens the pickaxe menu by its HUD button, buys the offer and closes the upgrade animation.
void BuyByTheMenu(Driver& driver) {
    ASSERT_TRUE(driver.PressButton(kPickaxeMenu));
    driver.Advance(0.5f);
    const auto buy = driver.PressButton(kBuyPickaxe);
    ASSERT_TRUE(buy) << buy.failure;
    // The close button answers once the reveal is over.
    const auto* panel = driver.Find(kUpgradePanel)->GetComponent<eng::CanvasGroup>();
    ASSERT_TRUE(
        driver.StepUntil([&] { return driver.PressButton(kCloseUpgrade).ran && !panel->blocksRaycasts; }, 5));
    driver.Advance(0.5f);
}

}  // namespace

// From the end of the first world into the second, by the driver's input only.
TEST(GateRoad, FromTheFirstWorldIntoTheSecond) {
    Driver driver;
    const int price = DATA::GetWeaponSOAccordingMaterialLevel(8)->price;
    eng::Files::WriteAtomic(DATA::SavePath(), EndOfWorld(1, 9, 7, 8, price));
    ASSERT_TRUE(Boot(driver, "Gameplay 1"));
    Road road(driver);
    ASSERT_FALSE(TheGate(driver).unlocked);

    // A round of work first, so that the camp has stock to leave behind.
    ASSERT_TRUE(road.MineUntilFull("Stone"));
    ASSERT_TRUE(BagSystem::Instance->CheckBag()) << "the bag is full";
    ASSERT_TRUE(road.Unload());
    ASSERT_FALSE(road.Record().storagesBaseCamp.empty());

    // Power 7: the gate names the pickaxe it wants and pushes the player back.
    float touchedAt = 0;
    ASSERT_TRUE(road.WalkIntoGate([&] {
        touchedAt = FromGate(driver, road);
        return driver.Find(kHint) != nullptr;
    }));
    EXPECT_EQ(driver.Find(kHint)->GetComponent<eng::FloatingText>()->text, "Level 9");
    driver.Advance(0.3f);
    EXPECT_FALSE(PanelOpen(driver));
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    EXPECT_GT(FromGate(driver, road), touchedAt + 0.5f) << "pushed back";

    BuyByTheMenu(driver);
    EXPECT_EQ(DATA::d->FindActiveWeaponSO()->miningPower, 8);
    EXPECT_EQ(road.Record().currency.coin, 0);
    EXPECT_FALSE(TheGate(driver).unlocked) << "level 9 is below the gate's level";

    ASSERT_TRUE(road.WalkIntoGate([&] { return PanelOpen(driver); }));
    EXPECT_TRUE(TheGate(driver).textLevel->gameObject().activeInHierarchy())
        << "the panel opens although labelled";
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0);
    ASSERT_TRUE(driver.PressButton(kLoad));
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "Gameplay 2"; }, 5));
    driver.Advance(1);

    const eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["playerWorld"], 2);
    EXPECT_EQ(saved["currentScene"], "Gameplay 2");
    EXPECT_EQ(saved["level"], 10);
    EXPECT_EQ(saved["levelBaseCamp"], 1);
    EXPECT_EQ(saved["storagesBaseCamp"], eng::Json::array());
    EXPECT_EQ(saved["hasilOlah"], eng::Json::array());
    ExpectNewBoard(saved, 2, 10);
    EXPECT_EQ(saved["myWeapons"][8]["isEquip"], true) << "power 8 in hand";
    EXPECT_EQ(saved["myWeapons"][9]["isActive"], true) << "power 9 on offer";
    EXPECT_EQ(saved["myWeapons"][9]["isUnlock"], false);
    EXPECT_EQ(saved["myWeapons"][10]["isActive"], false);

    driver.Restart();
    ASSERT_TRUE(Boot(driver, "Gameplay 2")) << "a restart boots into the second world";
    EXPECT_EQ(DATA::d->playerData.level, 10);
}

// From the end of the second world into the third: the gate is open and its line drawn.
TEST(GateRoad, FromTheSecondWorldIntoTheThird) {
    Driver driver;
    eng::Files::WriteAtomic(DATA::SavePath(), EndOfWorld(2, 20, 16, 19, 0, true));
    ASSERT_TRUE(Boot(driver, "Gameplay 2"));
    Road road(driver);
    ASSERT_TRUE(TheGate(driver).unlocked);
    EXPECT_FALSE(TheGate(driver).textLevel->gameObject().activeInHierarchy());
    EXPECT_EQ(TheGate(driver).lineRenderer->positionCount(), 2);

    ASSERT_TRUE(road.WalkIntoGate([&] { return PanelOpen(driver); }));
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0);
    ASSERT_TRUE(driver.PressButton(kLoad));
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "Gameplay 3"; }, 5));
    driver.Advance(1);

    const eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["playerWorld"], 3);
    EXPECT_EQ(saved["currentScene"], "Gameplay 3");
    EXPECT_EQ(saved["level"], 20);
    EXPECT_EQ(saved["levelBaseCamp"], 1);
    EXPECT_EQ(saved["storagesBaseCamp"], eng::Json::array());
    EXPECT_EQ(saved["hasilOlah"], eng::Json::array());
    ExpectNewBoard(saved, 3, 20);
    EXPECT_EQ(saved["myWeapons"][16]["isEquip"], true);
    EXPECT_EQ(saved["myWeapons"][17]["isActive"], true);
    EXPECT_EQ(driver.Find("Gate"), nullptr) << "the last world has no gate";
}
