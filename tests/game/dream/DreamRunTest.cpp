#include <gtest/gtest.h>

#include <string>

#include "DreamPlayer.h"
#include "SoundPlayer.h"
#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/dream/LastStand.h"
#include "game/dream/LevelManager.h"
#include "game/dream/RewardManager.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::LevelManager;

namespace {

const Vector3 kWakeArea{5, 0, 6};
const Vector3 kStartSign{0, 0, 6};
constexpr int kBossCoins = 12;
constexpr int kDarknessPickup = 5;
// Past the tutorials: no home tutorial screen locks the input or forces the dream home.
constexpr const char* kSave =
    R"({"level":3,"currentScene":"MainWithUI","playerWorld":1,"playerMap":0,"tutorialStage":13,"tutorialFinish":true})";

std::string ActiveScene() {
    return eng::SceneManager::GetActiveScene().name();
}

eng::Json SavedRecord() {
    return eng::Json::parse(*eng::Files::Read(DATA::SavePath()));
}

void StartHome(Driver& driver, const std::string& save) {
    eng::Files::WriteAtomic(DATA::SavePath(), save);
    driver.Spawn<DATA>("DATA");
    driver.Build([&] { SpawnSoundPlayer(driver); });
    driver.LoadScene("MainWithUI");
    driver.Step();
}

// From the real home through the wake area and the dream home's start sign into the level.
void EnterLevel(Driver& driver, DreamPlayer& player) {
    ASSERT_TRUE(player.WalkTo(kWakeArea, 0.3f));
    ASSERT_TRUE(driver.StepUntil([&] { return driver.Find("DreamHome")->activeSelf(); }, 5));
    driver.Advance(1.5f);  // the switch ends and the input comes back
    ASSERT_TRUE(player.WalkTo(kStartSign, 0.3f));
    ASSERT_TRUE(driver.StepUntil([] { return ActiveScene() == "LevelScene"; }, 5));
    driver.Step(2);
}

// The opening: the girl's two boxes, then the first reward's cards.
void PlayOpening(DreamPlayer& player) {
    ASSERT_TRUE(player.ReadDialog("DialogGirl1"));
    ASSERT_TRUE(player.ReadDialog("DialogGirl2"));
    GameObject* reward = GameObject::Find("Reward/FirstReward(Clone)");
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(player.OpenPickupAt(reward->transform().position()));
    ASSERT_TRUE(player.PickFirstCard());
}

}  // namespace

TEST(DreamRun, HomeToVictoryAndBack) {
    Driver driver;
    StartHome(driver, kSave);
    const int coins = DATA::d->playerData.currency.coin;
    const int kills = DATA::d->playerData.lifetimeStats.killEnemiesCount;
    DreamPlayer player(driver);
    EnterLevel(driver, player);
    PlayOpening(player);

    LevelManager* level = LevelManager::Instance.get();
    int paid = kBossCoins;
    int killed = 0;
    const int maps = level->detailMap->MapCount;
    for (int map = 0; map < maps; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        ASSERT_EQ(level->currentMapCount, map);
        killed += map == maps - 1 ? 1 : level->designedWave * level->designedWave;
        ASSERT_TRUE(player.FightWave(240));
        ASSERT_TRUE(player.PlayerAlive());
        ASSERT_TRUE(level->IsMapCleared());
        if (map == maps - 1) break;
        if (map > 0) {
            GameObject* pickup = GameObject::Find("Reward3D(Clone)");
            ASSERT_NE(pickup, nullptr);
            const RewardChosen kind = DATA::d->playerData.rewardChosen;
            if (kind == RewardChosen::darkness) paid += kDarknessPickup;
            ASSERT_TRUE(player.WalkTo(pickup->transform().position(), 0.4f));
            driver.Advance(1.2f);
            if (Nimbrel::RewardManager::instance->IsOpen()) {
                ASSERT_TRUE(player.PickFirstCard());
            }
        }
        ASSERT_TRUE(player.TakeGate());
    }
    auto* title = driver.Find("Canvas/GameOver/panel/txtTitle")->GetComponent<eng::Text>();
    ASSERT_TRUE(driver.StepUntil([&] { return title->text == "VICTORY!"; }, 3));
    driver.Advance(0.5f);
    ASSERT_TRUE(driver.PressButton("Canvas/GameOver/panel/BtnHome"));
    driver.Step(3);
    ASSERT_EQ(ActiveScene(), "MainWithUI");

    const eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["currentScene"], "MainWithUI");
    EXPECT_EQ(saved["rewardChosen"], 9);
    EXPECT_TRUE(saved["mySkills"].empty());
    EXPECT_EQ(saved["isDead"], false);
    EXPECT_EQ(saved["currency"]["coin"], coins + paid);
    EXPECT_EQ(saved["lifetimeStats"]["killEnemiesCount"], kills + killed);
    EXPECT_EQ(saved["lifetimeStats"]["completeMapCount"], maps) << "every map counts for the achievements";
    EXPECT_EQ(saved["lifetimeStats"]["defeatBossCount"], 1);
}

TEST(DreamRun, FallsEndHomeWithAndWithoutARevive) {
    for (bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "with a revive" : "without");
        Driver driver;
        StartHome(driver, kSave);
        if (!revive) RES::PlayerData()->lastStand = 0;
        DreamPlayer player(driver);
        EnterLevel(driver, player);
        PlayOpening(player);
        ASSERT_FALSE(SavedRecord()["mySkills"].empty());
        auto& health = *DreamPlayer::Player()->GetComponent<HealthSystem>();
        auto* title = driver.Find("Canvas/GameOver/panel/txtTitle")->GetComponent<eng::Text>();
        health.TakeDamage(health.health + 1000);
        driver.Advance(0.3f);
        if (revive) {
            ASSERT_TRUE(LastStand::instance->IsOpen());
            ASSERT_TRUE(driver.PressButton("Canvas/LastStand/Box/BtnRevive"));
            driver.Advance(0.3f);
            ASSERT_TRUE(player.PlayerAlive());
            EXPECT_EQ(health.health, eng::Mathf::RoundToInt(0.5f * static_cast<float>(health.maxHealth)));
            health.TakeDamage(health.health + 1000);
            driver.Advance(0.3f);
        }
        EXPECT_FALSE(LastStand::instance->IsOpen());
        ASSERT_EQ(title->text, "DEFEATED!");
        EXPECT_EQ(SavedRecord()["isDead"], true);
        ASSERT_TRUE(driver.PressButton("Canvas/GameOver/panel/BtnHome"));
        driver.Step(3);
        ASSERT_EQ(ActiveScene(), "MainWithUI");
        const eng::Json saved = SavedRecord();
        EXPECT_EQ(saved["currentScene"], "MainWithUI");
        EXPECT_EQ(saved["isDead"], false);
        EXPECT_EQ(saved["rewardChosen"], 9);
        EXPECT_TRUE(saved["mySkills"].empty());
        driver.Advance(1.1f);
        EXPECT_TRUE(driver.Find("Areas")->activeSelf()) << "the fallen player wakes in the real home";
    }
}

TEST(DreamRun, APlayerRunningAtTheEdgeStaysOnTheMap) {
    Driver driver;
    StartHome(driver, kSave);
    DreamPlayer player(driver);
    EnterLevel(driver, player);
    PlayOpening(player);
    eng::Transform* ground = LevelManager::Instance->currentMaps->transform().Find("Ground");
    ASSERT_NE(ground, nullptr);
    GameObject* floor = &ground->gameObject();
    const Vector3 centre = floor->transform().position();
    const float half = floor->transform().localScale().x / 2;
    for (const Vector3 away : {Vector3(-1, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
        EXPECT_FALSE(player.WalkTo(centre + away * (half + 10), 0.3f, 6));
        const Vector3 at = player.Here();
        EXPECT_LE(std::abs(at.x - centre.x), half) << "x " << at.x;
        EXPECT_LE(std::abs(at.z - centre.z), half) << "z " << at.z;
        EXPECT_GT(at.y, -0.5f);
    }
    EXPECT_FALSE(driver.LogContains("fell off the map")) << "the walls held the player";
}
