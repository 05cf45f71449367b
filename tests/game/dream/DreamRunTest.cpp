/*
 * Plays whole runs from the real home into the dream level and back, using the player helper for
 * the moves and the saved record for the verdict. StartHome writes the save and opens the home,
 * EnterLevel walks through both homes, PlayOpening clears the first reward, and
 * PlayToVictoryAndGoHome repeats fight, pickup and gate up to the boss. The steps depend on each
 * other in that order, and each uses fatal assertions. The runs share RES::PlayerData() and
 * DATA::d with the game, so tests read their starting values before the run and compare
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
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
#include "game/config/PlayerSO.h"
#include "game/core/DATA.h"
#include "game/dream/AnimUnlocked.h"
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

// The save has to be written before DATA spawns, and DATA and the sound player have to exist
// before the home scene loads.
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
    // The pickup is looked up only after both boxes have been read, and its own position is the
    // target, so the walk follows wherever the opening left it.
    ASSERT_TRUE(player.OpenPickupAt(reward->transform().position()));
    ASSERT_TRUE(player.PickFirstCard());
}

// What a run to its victory paid and killed beyond the boss's coins.
struct RunTally {
    // Starts with the boss's coins, since a run that ends in victory has beaten the boss; darkness
    // pickups are added on the way.
    int paid = kBossCoins;
    int killed = 0;
};

// Every map of the level in turn: its waves fought, its pickup taken and a card picked, its gate
// walked into; then the victory panel's way home.
void PlayToVictoryAndGoHome(Driver& driver, DreamPlayer& player, RunTally& tally,
                            const std::function<void()>& duringTheRun = {}) {
    LevelManager* level = LevelManager::Instance.get();
    const int maps = level->detailMap->MapCount;
    for (int map = 0; map < maps; ++map) {
        SCOPED_TRACE("map " + std::to_string(map));
        ASSERT_EQ(level->currentMapCount, map);
        // A map with N waves sends N enemies in each, so it adds N times N: 1 for one wave, 2 * 2
        // = 4 for two. The last map adds just its boss. This is read before the gate, because the
        // next map sets its own designedWave.
        tally.killed += map == maps - 1 ? 1 : level->designedWave * level->designedWave;
        ASSERT_TRUE(player.FightWave(240));
        ASSERT_TRUE(player.PlayerAlive());
        ASSERT_TRUE(level->IsMapCleared());
        // The hook runs after each map's fight, the boss's included, while the level is still up.
        if (duringTheRun) duringTheRun();
        if (map == maps - 1) break;
        // The first map's reward was already taken in PlayOpening, so pickups are looked for from
        // the second map on.
        if (map > 0) {
            GameObject* pickup = GameObject::Find("Reward3D(Clone)");
            ASSERT_NE(pickup, nullptr);
            // The kind is read before the walk, as taking the pickup is what pays it out.
            const RewardChosen kind = DATA::d->playerData.rewardChosen;
            if (kind == RewardChosen::darkness) tally.paid += kDarknessPickup;
            ASSERT_TRUE(player.WalkTo(pickup->transform().position(), 0.4f));
            driver.Advance(1.2f);
            // Some rewards open the cards and others are simply collected, so a closed panel is no
            // failure here.
            if (Nimbrel::RewardManager::instance->IsOpen()) {
                ASSERT_TRUE(player.PickFirstCard());
            }
        }
        ASSERT_TRUE(player.TakeGate());
    }
    auto* title = driver.Find("Canvas/GameOver/panel/txtTitle")->GetComponent<eng::Text>();
    // The victory title comes a moment after the boss falls, so it is waited for rather than read
    // at once.
    ASSERT_TRUE(driver.StepUntil([&] { return title->text == "VICTORY!"; }, 3));
    driver.Advance(0.5f);
    ASSERT_TRUE(driver.PressButton("Canvas/GameOver/panel/BtnHome"));
    driver.Step(3);
    ASSERT_EQ(ActiveScene(), "MainWithUI");
}

}  // namespace

TEST(DreamRun, HomeToVictoryAndBack) {
    Driver driver;
    StartHome(driver, kSave);
    // The save names neither coins nor kills, so the starting values are taken from the loaded
    // record and the run is judged by the difference.
    const int coins = DATA::d->playerData.currency.coin;
    const int kills = DATA::d->playerData.lifetimeStats.killEnemiesCount;
    DreamPlayer player(driver);
    EnterLevel(driver, player);
    PlayOpening(player);
    const int maps = LevelManager::Instance->detailMap->MapCount;
    RunTally tally;
    PlayToVictoryAndGoHome(driver, player, tally);

    const eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["currentScene"], "MainWithUI");
    // The same clean state that a fall leaves at home: 9 as the chosen reward, no skills and no
    // death mark. Coins and lifetime counts are what outlive the run.
    EXPECT_EQ(saved["rewardChosen"], 9);
    EXPECT_TRUE(saved["mySkills"].empty());
    EXPECT_EQ(saved["isDead"], false);
    EXPECT_EQ(saved["currency"]["coin"], coins + tally.paid);
    EXPECT_EQ(saved["lifetimeStats"]["killEnemiesCount"], kills + tally.killed);
    EXPECT_EQ(saved["lifetimeStats"]["completeMapCount"], maps) << "every map counts for the achievements";
    EXPECT_EQ(saved["lifetimeStats"]["defeatBossCount"], 1);
}

// The equipped relic widens the reach for the whole run and never outside it; the victory opens
// the next map set, which the home reveals once.
TEST(DreamRun, VictoryOpensNextMap) {
    Driver driver;
    eng::Json save = eng::Json::parse(kSave);
    // Added to the parsed save, not to kSave itself, so the other runs start without a relic.
    save["myRelic"] = eng::Json::parse(R"([{"ID":"Hawk Eye","isUnlock":true,"isEquip":true}])");
    StartHome(driver, save.dump());
    PlayerSO& sheet = *RES::PlayerData();
    const float weaponRange = sheet.weapon->range;
    EXPECT_EQ(sheet.rangeFactor, 1) << "the relic acts only in a dream level";
    DreamPlayer player(driver);
    EnterLevel(driver, player);
    PlayOpening(player);
    // Reads sheet.weapon afresh on each call, so the check still holds if the weapon changes
    // during the run. With a range of 10, for example, the reach has to be 11.5.
    const auto reachIsBoosted = [&] {
        EXPECT_FLOAT_EQ(sheet.rangeFactor, 1.15f);
        EXPECT_FLOAT_EQ(sheet.Reach(), sheet.weapon->range * 1.15f);
    };
    reachIsBoosted();
    // Keeps the weapon of the fight alive and at hand, so its range can be compared after the run
    // whatever the sheet holds by then. A boost written into the asset instead of rangeFactor
    // would show up there.
    const std::shared_ptr<WeaponSO> fightWeapon = sheet.weapon;
    const float fightRange = fightWeapon->range;
    RunTally tally;
    PlayToVictoryAndGoHome(driver, player, tally, reachIsBoosted);

    EXPECT_EQ(sheet.rangeFactor, 1) << "back home the sheet is the talents' alone";
    auto* reveal = Nimbrel::AnimUnlocked::instance.get();
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->IsOpen());
    EXPECT_EQ(driver.Find("Canvas/AnimUnlocked/Ribbon/Label")->GetComponent<eng::Text>()->text, "MAP II");
    const eng::Json saved = SavedRecord();
    EXPECT_EQ(saved["playerMap"], 1);
    // Already cleared while the reveal is still open, so a later visit to the home does not play
    // it again.
    EXPECT_EQ(saved["unlockedNewMap"], false);
    EXPECT_TRUE(saved["mySkills"].empty());
    // The save gave one relic and the record now holds six; the one from the save keeps the first
    // place and stays equipped.
    EXPECT_EQ(saved["myRelic"].size(), 6);
    EXPECT_EQ(saved["myRelic"][0]["ID"], "Hawk Eye");
    EXPECT_EQ(saved["myRelic"][0]["isEquip"], true);
    EXPECT_EQ(sheet.weapon->range, weaponRange) << "the shared weapon assets keep their range";
    EXPECT_EQ(fightWeapon->range, fightRange);
}

TEST(DreamRun, FallsEndHomeWithAndWithoutARevive) {
    for (bool revive : {true, false}) {
        SCOPED_TRACE(revive ? "with a revive" : "without");
        Driver driver;
        StartHome(driver, kSave);
        // With lastStand at 0 the level makes no revive offer. It is set after the home has loaded
        // and before the level is entered.
        if (!revive) RES::PlayerData()->lastStand = 0;
        DreamPlayer player(driver);
        EnterLevel(driver, player);
        PlayOpening(player);
        // Proves that the opening's card was recorded, so the empty skill list at the end really
        // shows a clearing.
        ASSERT_FALSE(SavedRecord()["mySkills"].empty());
        auto& health = *DreamPlayer::Player()->GetComponent<HealthSystem>();
        auto* title = driver.Find("Canvas/GameOver/panel/txtTitle")->GetComponent<eng::Text>();
        // 1000 more than the health left, so one hit is enough to fell the player.
        health.TakeDamage(health.health + 1000);
        driver.Advance(0.3f);
        if (revive) {
            ASSERT_TRUE(LastStand::instance->IsOpen());
            ASSERT_TRUE(driver.PressButton("Canvas/LastStand/Box/BtnRevive"));
            driver.Advance(0.3f);
            ASSERT_TRUE(player.PlayerAlive());
            // The revive gives back half of maxHealth, rounded to a whole number.
            EXPECT_EQ(health.health, eng::Mathf::RoundToInt(0.5f * static_cast<float>(health.maxHealth)));
            // The second fall shows that the offer comes once: it has to lead straight to the
            // defeat panel, as in the run without a revive.
            health.TakeDamage(health.health + 1000);
            driver.Advance(0.3f);
        }
        EXPECT_FALSE(LastStand::instance->IsOpen());
        ASSERT_EQ(title->text, "DEFEATED!");
        // The death mark is saved as soon as the panel shows, before the button is pressed;
        // opening the home then removes it.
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
    // The ground's x scale is taken as its side length, and half of it serves both axes, so the
    // floor is expected to be square.
    const float half = floor->transform().localScale().x / 2;
    for (const Vector3 away : {Vector3(-1, 0, 0), Vector3(1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
        // The target lies 10 beyond the edge, so the walk has to run out its 6 s. Arriving would
        // mean that the player had left the map.
        EXPECT_FALSE(player.WalkTo(centre + away * (half + 10), 0.3f, 6));
        const Vector3 at = player.Here();
        EXPECT_LE(std::abs(at.x - centre.x), half) << "x " << at.x;
        EXPECT_LE(std::abs(at.z - centre.z), half) << "z " << at.z;
        EXPECT_GT(at.y, -0.5f);
    }
    // The level puts a fallen player back on the spawn point, and the position checks above would
    // then pass as well. The log tells the two apart.
    EXPECT_FALSE(driver.LogContains("fell off the map")) << "the walls held the player";
}
