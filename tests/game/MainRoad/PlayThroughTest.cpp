#include <gtest/gtest.h>

#include <string>

#include "Road.h"
#include "engine/assets/Json.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/core/DATA.h"

using eng::testing::Driver;

namespace {

// Game time a level may take before the play-through calls it stalled. The third world's last
// requests ask for some 500 ingots: mining for them, a level there takes up to about 5100 s.
constexpr float kMaxSecondsPerLevel = 10000;

bool InScene(const std::string& name) {
    return eng::SceneManager::GetActiveScene().name() == name;
}

// A record arriving through a world's gate: its level, the pickaxes bought so far (the one the
// gate asks for in hand) and those the level-ups have offered; the first world's tutorial is done.
std::string ArrivalRecord(int world, int level, int equippedPower) {
    eng::Json weapons = eng::Json::array();
    for (int power = 0; power <= 24; ++power)
        weapons.push_back({{"ID", std::to_string(power + 1) + "_Pickaxe"},
                           {"isActive", power < level},
                           {"isUnlock", power <= equippedPower},
                           {"isEquip", power == equippedPower}});
    return eng::Json{{"level", level},
                     {"playerWorld", world},
                     {"currentScene", "Gameplay " + std::to_string(world)},
                     {"tutorialFinish", true},
                     {"tutorialStage", 13},
                     {"myWeapons", weapons}}
        .dump();
}

void Boot(Driver& driver, const std::string& world) {
    driver.LoadScene("_First");
    ASSERT_TRUE(driver.StepUntil([&] { return InScene(world); }, 10)) << "the boot opens " << world;
    driver.Advance(1);
}

// Plays a world from the record its gate hands over, to `lastLevel`.
void PlayFromItsGate(int world, int level, int equippedPower, int lastLevel) {
    Driver driver;
    eng::Files::WriteAtomic(DATA::SavePath(), ArrivalRecord(world, level, equippedPower));
    Boot(driver, "Gameplay " + std::to_string(world));
    Road road(driver);
    road.PlayToLevel(lastLevel, kMaxSecondsPerLevel);
    EXPECT_EQ(road.Record().level, lastLevel);
}

}  // namespace

TEST(WorldPlayThrough, FirstWorldFromANewGameToItsCap) {
    Driver driver;
    Boot(driver, "Gameplay 1");
    Road road(driver);
    road.PlayToLevel(10, kMaxSecondsPerLevel);
    EXPECT_EQ(road.Record().level, 10);
    // Its tutorial was played through its panels on the way, as a player would.
    EXPECT_TRUE(road.Record().tutorialFinish);
    EXPECT_EQ(road.Record().tutorialStage, 13);
}

TEST(WorldPlayThrough, SecondWorldFromItsGateToItsCap) {
    PlayFromItsGate(2, 10, 8, 20);
}

TEST(WorldPlayThrough, ThirdWorldFromItsGateToLevel30) {
    PlayFromItsGate(3, 20, 16, 30);
}
