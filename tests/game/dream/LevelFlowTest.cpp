/*
 * Tests the dream level's manager in two ways: alone, with map sets and offer lists put in by
 * hand, and inside the loaded LevelScene with its spawner, gates, camera and dialogue. The first
 * kind checks the rules for wave counts and for handing out rewards; the second follows the level
 * from opening to waves, next map and end panel. Many tests set designedWave and currentWave
 * directly and then start SummonEnemy as a task, so they can begin in the middle of a map. Results
 * are read from the spawner's list, the saved record, the log and the objects in the scene, mostly
 * at times just before and just after a delay ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "DreamScene.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/dream/ExitGate.h"
#include "game/dream/LastStand.h"
#include "game/dream/LevelManager.h"
#include "game/dream/UIManager.h"

using eng::GameObject;
using eng::testing::Driver;
using Nimbrel::LevelManager;

namespace {

constexpr const char* kSave = R"({"level":3,"currentScene":"MainWithUI","playerWorld":1,"playerMap":0})";

LevelManager& Level() {
    return *LevelManager::Instance;
}

// A manager alone, with its map set replaced by one of the given shape.
LevelManager& BareLevel(Driver& driver) {
    // The manager exists without a scene, so a test has to supply the map set or the lists before
    // it calls anything that uses them. The returned reference lives as long as the driver's scene
    // does.
    LevelManager* level = nullptr;
    driver.Build([&] { level = &driver.Spawn<LevelManager>("LevelManager"); });
    return *level;
}

// Sets just the four numbers that the wave count depends on; the other fields keep their defaults.
std::shared_ptr<LevelSO> MapSet(int mapCount, int miniBossCount, int minWave, int maxWave) {
    auto set = std::make_shared<LevelSO>();
    set->MapCount = mapCount;
    set->MiniBossCount = miniBossCount;
    set->minWave = minWave;
    set->maxWave = maxWave;
    return set;
}

// Looks at the root objects of the active scene only, so an object parented to another is not
// counted.
int CountNamed(std::string_view name) {
    int count = 0;
    for (eng::GameObject* root : eng::SceneManager::GetActiveScene().GetRootGameObjects())
        if (root->name() == name) ++count;
    return count;
}

std::vector<ExitGate*> Gates() {
    std::vector<ExitGate*> gates;
    for (GameObject* gate : GameObject::FindGameObjectsWithTag("ExitGate"))
        gates.push_back(gate->GetComponent<ExitGate>());
    return gates;
}

}  // namespace

// The first and the last map have one wave, and so has each map whose number counted from one is a
// multiple of MiniBossCount: with 5, these are maps 4, 9, 14 and 19. The others draw between
// minWave and maxWave. A MiniBossCount of 0 means no such maps, so map 4 then gets 2 waves.
TEST(LevelFlow, WaveCountByMap) {
    struct Case {
        int mapCount, miniBossCount, minWave, maxWave, map, waves;
    };
    constexpr Case kCases[] = {
        {20, 5, 2, 2, 0, 1}, {20, 5, 2, 2, 1, 2}, {20, 5, 2, 2, 3, 2},  {20, 5, 2, 2, 4, 1},
        {20, 5, 2, 2, 5, 2}, {20, 5, 2, 2, 9, 1}, {20, 5, 2, 2, 14, 1}, {20, 5, 2, 2, 19, 1},
        {20, 0, 2, 2, 0, 1}, {20, 0, 2, 2, 4, 2}, {20, 0, 2, 2, 9, 2},  {20, 0, 2, 2, 19, 1},
        {1, 5, 2, 2, 0, 1},  {20, 5, 3, 2, 6, 3},  // maxWave below minWave draws minWave
    };
    Driver driver;
    LevelManager& level = BareLevel(driver);
    for (const Case& c : kCases) {
        level.detailMap = MapSet(c.mapCount, c.miniBossCount, c.minWave, c.maxWave);
        level.currentMapCount = c.map;
        // InitLevel works out designedWave from the current map and set, so both are replaced
        // before each call.
        level.InitLevel();
        EXPECT_EQ(level.designedWave, c.waves)
            << "MapCount " << c.mapCount << ", MiniBossCount " << c.miniBossCount << ", map " << c.map;
    }
}

TEST(LevelFlow, LaterMapsDrawTheirWaveCountBelowMaxWave) {
    Driver driver;
    LevelManager& level = BareLevel(driver);
    level.detailMap = MapSet(20, 5, 2, 5);
    // Map 6 is neither the first, the last nor a multiple of five counted from one, so its count
    // is really drawn.
    level.currentMapCount = 6;
    std::set<int> drawn;
    // 200 draws make it practically certain that each of the three values turns up. The range 2 to
    // 5 yields 2, 3 and 4, as the upper end is left out.
    for (int i = 0; i < 200; ++i) {
        level.InitLevel();
        drawn.insert(level.designedWave);
    }
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4}));
}

TEST(LevelFlow, OffersAreDealtInNinePassesWhenTheManagerIsCreated) {
    Driver driver;
    LevelManager* level = nullptr;
    // The base names are set inside the Build, because the lists have already been dealt when it
    // returns.
    driver.Build([&] {
        level = &driver.Spawn<LevelManager>("LevelManager");
        level->listAllSkill = {"Anger", "Calm", "Courage", "Determination", "Joy"};
        level->listAllReward = {"darkness", "keys", "goldSoul", "heart"};
    });
    // Five skills in nine passes make 45 entries, and four rewards make 36.
    ASSERT_EQ(level->listSkill.size(), 45u);
    ASSERT_EQ(level->listReward.size(), 36u);
    for (int pass = 0; pass < 9; ++pass) {
        // Sets are compared because the order inside a pass is free. What counts is that a pass
        // holds each name once, with the pass number as its last character.
        std::set<std::string> skills, rewards;
        for (int i = 0; i < 5; ++i) skills.insert(level->listSkill[static_cast<size_t>(pass * 5 + i)]);
        for (int i = 0; i < 4; ++i) rewards.insert(level->listReward[static_cast<size_t>(pass * 4 + i)]);
        const std::string p = std::to_string(pass);
        EXPECT_EQ(skills, (std::set<std::string>{"Anger" + p, "Calm" + p, "Courage" + p, "Determination" + p,
                                                 "Joy" + p}));
        EXPECT_EQ(rewards, (std::set<std::string>{"darkness" + p, "keys" + p, "goldSoul" + p, "heart" + p}));
    }
    EXPECT_EQ(level->listCurrentSkill, level->listSkill) << "gates enabled with the scene draw at once";
    EXPECT_EQ(level->listCurrentReward, level->listReward);
}

// An entry with the same base name as the last one handed out is dropped and the next one is given
// instead, whatever its name. With Anger last and Anger0, Calm0, Joy0 in the list, Anger0 is lost,
// Calm0 is handed out and Joy0 stays. If nothing follows the dropped entry, the id is empty and so
// is the list.
TEST(LevelFlow, HandOutSkipsTheBaseNameHandedOutJustBefore) {
    struct Case {
        const char* name;
        std::vector<std::string> list;
        std::string lastGateId, id;
        std::vector<std::string> left;
        std::string replacedLog;  // empty: no replacement
    };
    const Case kCases[] = {
        {"a new base name", {"Anger0", "Calm0"}, "Joy", "Anger0", {"Calm0"}, ""},
        {"the same base name",
         {"Anger0", "Calm0", "Joy0"},
         "Anger",
         "Calm0",
         {"Joy0"},
         "Same gate id: Anger"},
        {"one replacement only",
         {"Anger0", "Anger1", "Joy1"},
         "Anger",
         "Anger1",
         {"Joy1"},
         "Same gate id: Anger"},
        {"a blank last id", {"Anger0"}, "  ", "Anger0", {}, ""},
        {"an empty list", {}, "Anger", "", {}, ""},
        {"nothing behind the same name", {"Anger0"}, "Anger", "", {}, "Same gate id: Anger"},
    };
    for (bool skill : {true, false}) {
        for (const Case& c : kCases) {
            Driver driver;
            LevelManager& level = BareLevel(driver);
            // Skills and rewards have lists of their own but follow the same rule, so each case
            // runs on both.
            auto& list = skill ? level.listCurrentSkill : level.listCurrentReward;
            list = c.list;
            level.lastGateId = c.lastGateId;
            const std::string id = skill ? level.GetNextSkill() : level.GetNextReward();
            SCOPED_TRACE(std::string(c.name) + (skill ? " (skill)" : " (reward)"));
            EXPECT_EQ(id, c.id);
            EXPECT_EQ(list, c.left);
            // The last id is kept without its pass digit, Calm0 as Calm, so that entries from
            // different passes compare as equal. An empty id clears it.
            EXPECT_EQ(level.lastGateId, id.empty() ? "" : id.substr(0, id.size() - 1));
            // Where no replacement is expected, the common start of the message is searched for,
            // so any replacement at all would be noticed.
            EXPECT_EQ(driver.LogContains(c.replacedLog.empty() ? "Same gate id" : c.replacedLog),
                      !c.replacedLog.empty());
            if (!c.replacedLog.empty()) {
                EXPECT_TRUE(driver.LogContains(std::string(skill ? "New skill: " : "New reward: ") + c.id));
            }
        }
    }
}

TEST(LevelFlow, TheFirstWaveOfAMapComesAtOnce) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    const size_t before = Spawner::instance->EnemySpawned.size();
    // This call is what the opening ends with; calling it directly skips the girl's dialogue. No
    // step follows before the checks, so the enemy must appear within the call.
    level.SelesaiDialog();
    EXPECT_EQ(Spawner::instance->EnemySpawned.size(), before + 1) << "map 0 has one wave of one";
    EXPECT_EQ(CountNamed("Summon Fx(Clone)"), 0);
    EXPECT_EQ(level.currentWave, 1);
    EXPECT_FALSE(level.isSummoning);
}

// The whole course of a later wave: effects at 0.25 s, enemies at 1 s, effects gone at 1.25 s. The
// clock is advanced to 0.2, 0.3, 0.9, 1.0 and 1.3 s to catch both sides of each change.
TEST(LevelFlow, LaterWavesShowTheirSummoningBeforeTheEnemiesOnDistinctPoints) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    // Three waves also mean three enemies per wave. With currentWave at 1 the task summons the
    // second wave, which is the first to have effects and delays.
    level.designedWave = 3;
    level.currentWave = 1;
    // Counted as a difference, so the test does not depend on what the spawner already holds.
    const size_t before = Spawner::instance->EnemySpawned.size();
    level.StartTask(level.SummonEnemy());
    // The indicator changes as soon as the task starts, while currentWave goes up only by the end
    // of the summoning.
    EXPECT_EQ(level.levelIndicator->text, "2");
    driver.Advance(0.2f);
    EXPECT_EQ(CountNamed("Summon Fx(Clone)"), 0) << "250 ms before the effects";
    driver.Advance(0.1f);
    EXPECT_EQ(CountNamed("Summon Fx(Clone)"), 3);
    EXPECT_EQ(Spawner::instance->EnemySpawned.size(), before) << "the enemies wait hidden";
    driver.Advance(0.6f);
    EXPECT_EQ(Spawner::instance->EnemySpawned.size(), before);
    driver.Advance(0.1f);
    ASSERT_EQ(Spawner::instance->EnemySpawned.size(), before + 3) << "750 ms after the effects";
    EXPECT_EQ(CountNamed("Summon Fx(Clone)"), 3);
    std::set<int> points;
    const auto spawns = level.currentMaps->transform().Find("EnemySpawns")->children();
    // Each new enemy is matched to the spawn points within 0.5 on the ground. The set drops
    // duplicates, so two enemies on one point would leave fewer than 3.
    for (size_t e = before; e < before + 3; ++e) {
        const eng::Vector3 at = Spawner::instance->EnemySpawned[e]->transform().position();
        for (size_t p = 0; p < spawns.size(); ++p) {
            const eng::Vector3 point = spawns[p]->position();
            if (std::hypot(at.x - point.x, at.z - point.z) < 0.5f) points.insert(static_cast<int>(p));
        }
    }
    EXPECT_EQ(points.size(), 3u) << "every enemy of the wave on a spawn point of its own";
    driver.Advance(0.3f);
    EXPECT_EQ(CountNamed("Summon Fx(Clone)"), 0) << "the effects go 250 ms after the enemies come";
    EXPECT_FALSE(level.isSummoning);
    EXPECT_EQ(level.currentWave, 2);
}

TEST(LevelFlow, TheCheckStartsTheNextWaveOnlyWhenTheLastIsDead) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    level.designedWave = 2;
    // A whole second for the regular check to go wrong: at currentWave 0 it has to wait for the
    // dialogue to start the level.
    driver.Advance(1);
    EXPECT_EQ(level.currentWave, 0) << "the check never starts the first wave";
    level.currentWave = 1;
    level.StartTask(level.SummonEnemy());
    // 1.5 s covers the 1.25 s that a later wave takes from start to end.
    driver.Advance(1.5f);
    ASSERT_EQ(level.currentWave, 2);
    // Puts the counter back below designedWave, so the two live enemies are the only thing holding
    // the next wave.
    level.currentWave = 1;  // one more wave due while two live
    driver.Advance(1);
    EXPECT_EQ(level.currentWave, 1) << "live enemies hold the next wave";
    EXPECT_EQ(level.LiveEnemies(), 2);
}

// Map 0 is the first and the last map at once here, and the rule for the last map has to win: a
// boss instead of an ordinary first wave.
TEST(LevelFlow, AOneMapSetSummonsItsBossOnMapZero) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    level.detailMap->MapCount = 1;
    // Run again because the scene worked out its waves with the old MapCount.
    level.InitLevel();
    ASSERT_EQ(level.designedWave, 1);
    level.SelesaiDialog();
    driver.Advance(1.4f);
    EXPECT_EQ(GameObject::Find("Boss"), nullptr) << "1.5 s after its effect";
    // 1.6 s in all, just past the boss's 1.5 s.
    driver.Advance(0.2f);
    GameObject* boss = GameObject::Find("Boss");
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->transform().localScale().x, 1.3f);
    // The list's last entry has to be the boss, since live enemies are counted and later waves
    // held through the spawner.
    EXPECT_EQ(Spawner::instance->EnemySpawned.back().get(), boss) << "the boss joins the level's spawner";
    // Leaves time for the rest of the summoning, after which the wave is counted and the flag
    // drops.
    driver.Advance(0.6f);
    EXPECT_EQ(level.currentWave, 1);
    EXPECT_FALSE(level.isSummoning);
}

// With two dice one is spent, the label shows the 1 that is left and the gates get new ids. With
// none the count stays at 0, the gates keep their ids and a notice appears instead.
TEST(LevelFlow, FatefulDiceReRollTheGates) {
    struct Case {
        int dice;
        int left;
        bool rolled;
    };
    for (const Case c : {Case{2, 1, true}, Case{0, 0, false}}) {
        SCOPED_TRACE("dice " + std::to_string(c.dice));
        Driver driver;
        StartScene(driver, kSave, "LevelScene");
        LevelManager& level = Level();
        EXPECT_EQ(level.playerData->fatefulCount, 2) << "the level's own dice";
        level.playerData->fatefulCount = c.dice;
        const auto gates = Gates();
        ASSERT_GE(gates.size(), 2u);
        // A made-up id marks the gates, so a new roll is seen even if it happens to deal the same
        // offer again.
        for (ExitGate* gate : gates) gate->id = "stale";
        level.RefreshGate();
        driver.Step();
        EXPECT_EQ(level.playerData->fatefulCount, c.left);
        for (ExitGate* gate : gates) EXPECT_EQ(gate->id != "stale", c.rolled);
        EXPECT_EQ(Plays("SFX/Clips/refresh_gate"), c.rolled ? 1 : 0);
        const char* label = c.rolled ? "Canvas/Dice/status/txt" : "Canvas/Notice/Popup/Text_Info";
        EXPECT_EQ(driver.Find(label)->GetComponent<eng::Text>()->text,
                  c.rolled ? "1" : "Your fateful dice is up!");
    }
}

// A win leads to the victory panel even when a revive is still there; a fall shows the offer if
// there is one and the defeat panel otherwise. The death mark is saved only in the last case,
// because a fall with an offer open is not final yet.
TEST(LevelFlow, TheEndPanelShowsVictoryDefeatOrTheReviveOffer) {
    struct Case {
        bool isWin, revive;
        const char* title;  // empty: the panel stays hidden
        bool dead;
        const char* home;  // the home button shown
    };
    const Case kCases[] = {
        {true, false, "VICTORY!", false, "Canvas/GameOver/panel/BtnHome"},
        {true, true, "VICTORY!", false, "Canvas/GameOver/panel/BtnHome"},
        {false, true, "", false, "Canvas/LastStand/Box/BtnHome"},
        {false, false, "DEFEATED!", true, "Canvas/GameOver/panel/BtnHome"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.isWin ? "win" : "fall") + (c.revive ? " with a revive" : ""));
        Driver driver;
        StartScene(driver, kSave, "LevelScene");
        LevelManager& level = Level();
        // Set directly, so the case does not depend on the player's sheet or on an earlier fall.
        RES::PlayerData()->isLastStandActive = c.revive;
        level.ShowGameover(c.isWin);
        driver.Advance(0.3f);
        const bool panel = *c.title != '\0';
        EXPECT_FALSE(RES::InputChannel()->IsActive);
        EXPECT_FLOAT_EQ(driver.Find("Canvas/GameOver")->GetComponent<eng::CanvasGroup>()->alpha,
                        panel ? 1 : 0);
        if (panel) {
            EXPECT_EQ(driver.Find("Canvas/GameOver/panel/txtTitle")->GetComponent<eng::Text>()->text,
                      c.title);
        }
        EXPECT_EQ(LastStand::instance->IsOpen(), !panel);
        // Time runs at a tenth while the offer is open, and at full speed behind the end panel.
        EXPECT_FLOAT_EQ(eng::Time::timeScale, panel ? 1 : 0.1f);
        EXPECT_EQ(Plays("SFX/Clips/victory"), c.isWin ? 1 : 0);
        // The save starts without an isDead entry, so a missing one is read as false.
        EXPECT_EQ(SavedRecord().value("isDead", false), c.dead);
        // Asking for a defeat over a victory or over an open offer must neither swap the panel nor
        // write a death mark.
        level.ShowGameover(false);  // a second end while one shows changes nothing
        driver.Advance(0.3f);
        EXPECT_EQ(LastStand::instance->IsOpen(), !panel);
        EXPECT_EQ(SavedRecord().value("isDead", false), c.dead);
        ASSERT_TRUE(driver.PressButton(c.home));
        // Leaving by either home button loads the home, including the one in the revive offer.
        driver.Step(2);
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MainWithUI");
        EXPECT_EQ(Nimbrel::UIManager::Instance->transition, !c.isWin) << "a fall wakes in the real home";
        EXPECT_EQ(SavedRecord()["isDead"], false);
    }
}

// A map number outside the authored ones is replaced by the nearest: 7 becomes Map2 and -4 becomes
// Map0. MapCount tells which set was loaded: 3 for Map0, 4 for Map1 and 5 for Map2. In the third
// case the map exists and only the difficulty has to be replaced.
TEST(LevelFlow, ANearestMapSetStandsInForOneNotAuthored) {
    struct Case {
        const char* save;
        int mapCount;
        const char* line;
    };
    const Case kCases[] = {
        {R"({"level":3,"playerMap":7})", 5, "Dream map 7 is not authored; playing Map2"},
        {R"({"level":3,"playerMap":-4})", 3, "Dream map -4 is not authored; playing Map0"},
        {R"({"level":3,"playerMap":1,"difficulty":40})", 4, "Dream difficulty 40 is not authored"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.save);
        Driver driver;
        StartScene(driver, c.save, "LevelScene");
        ASSERT_TRUE(Level().detailMap);
        EXPECT_EQ(Level().detailMap->MapCount, c.mapCount);
        EXPECT_TRUE(driver.LogContains(c.line));
        EXPECT_FALSE(Level().layouts.empty());
        // The replacement is for this play only; writing it back would change the player's
        // progress.
        EXPECT_EQ(DATA::d->playerData.playerMap, SavedRecord()["playerMap"]) << "the record keeps its map";
    }
}

// Goes from map 0 to map 1 by calling NextMap directly while the first enemy still lives, without
// a cleared map or a raised gate.
TEST(LevelFlow, AGateLeadsToTheNextMapWithItsWavesFromZero) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    level.SelesaiDialog();
    ASSERT_EQ(level.currentWave, 1);
    // A plain pointer is enough, as the old layout is only switched off and can still be asked for
    // its state below.
    GameObject* first = level.currentMaps.get();
    const int live = level.LiveEnemies();
    level.NextMap();
    EXPECT_EQ(level.currentMapCount, 1);
    EXPECT_EQ(level.designedWave, 2);
    EXPECT_EQ(level.currentWave, 1);
    // The enemy left on map 0 still counts, so the total is 1 + 2: map 1 has two waves of two.
    EXPECT_EQ(level.LiveEnemies(), live + 2) << "the next map's first wave is summoned at once";
    EXPECT_NE(level.currentMaps.get(), first);
    EXPECT_FALSE(first->activeSelf());
    const eng::Vector3 spawn = level.currentMaps->transform().Find("SpawnPoint")->position();
    const eng::Vector3 at = level.currentPlayer->transform().position();
    EXPECT_LT(std::hypot(at.x - spawn.x, at.z - spawn.z), 0.01f) << "the player stands on the new SpawnPoint";
    // No step lies between the two calls, as when the player touches two gates in one frame.
    level.NextMap();
    EXPECT_EQ(level.currentMapCount, 1) << "a second gate in the same frame starts no second level";
}

TEST(LevelFlow, APlayerOffTheMapStandsOnItsSpawnPointAgain) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    const eng::Vector3 spawn = level.currentMaps->transform().Find("SpawnPoint")->position();
    // 30 to the side and 12 down, clear of the floor. Transform and body are both moved, so
    // neither brings the old place back on the next step.
    level.currentPlayer->transform().SetPosition(spawn + eng::Vector3(30, -12, 0));
    level.currentPlayer->GetComponent<eng::Rigidbody>()->SetPosition(spawn + eng::Vector3(30, -12, 0));
    // A quarter of a second is enough for the level's regular check to notice the fall.
    driver.Advance(0.25f);
    const eng::Vector3 at = level.currentPlayer->transform().position();
    EXPECT_LT(std::hypot(at.x - spawn.x, at.z - spawn.z), 0.01f);
    // Height is checked separately, because the distance above ignores it and a player still
    // falling under the spawn point would pass.
    EXPECT_GT(at.y, -1);
    EXPECT_TRUE(driver.LogContains("LevelManager: the player fell off the map; back to its SpawnPoint"));
}

TEST(LevelFlow, TheLevelHudShowsThePurseIcons) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    ASSERT_TRUE(CurrencyUI::currencyUI);
    EXPECT_EQ(CurrencyUI::currencyUI->darkness->sprite, "darkness");
    EXPECT_EQ(CurrencyUI::currencyUI->keys->sprite, "keys");
}

// All layouts have to be walkable from the start, since a gate switches to the next one without a
// new bake. The search for surfaces includes inactive objects, so a second one hidden in a layout
// would be found.
TEST(LevelFlow, OneBakeCoversEveryMapLayout) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    EXPECT_EQ(eng::FindObjectsOfType<eng::NavMeshSurface>(true).size(), 1u);
    ASSERT_EQ(Level().layouts.size(), 3u);
    for (const auto& layout : Level().layouts) {
        // Enemy spawns and the player's SpawnPoint are checked alike: an agent placed more than
        // 0.5 from the mesh would have no ground to walk on.
        std::vector<eng::Transform*> points = layout->transform().Find("EnemySpawns")->children();
        points.push_back(layout->transform().Find("SpawnPoint"));
        for (eng::Transform* point : points) {
            eng::NavMeshHit hit;
            EXPECT_TRUE(eng::NavMesh::SamplePosition(point->position(), hit, 0.5f))
                << layout->name() << "/" << point->gameObject().name();
        }
    }
}

// Follows the opening by the clock: the camera is on the girl at 0.3 s, the reward lies there at
// 2.8 s, and by 3.4 s she is walking and her first box is open. After that the taps set the pace,
// and the last one starts the first wave.
TEST(LevelFlow, TheOpeningLeavesTheFirstRewardAndTheGirlsSecondBoxStartsTheFirstWave) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    eng::Transform& girl = *level.currentMaps->transform().Find("GirlPoint");
    // Copied before she moves, as both the reward's place and her walk are measured against it.
    const eng::Vector3 girlAt = girl.position();
    driver.Advance(0.3f);
    EXPECT_EQ(level.GirlCam->priority, LevelManager::kGirlCamPriority);
    EXPECT_EQ(level.GirlCam->follow.get(), &girl.gameObject());
    driver.Advance(2.5f);
    GameObject* reward = GameObject::Find("Reward/FirstReward(Clone)");
    ASSERT_NE(reward, nullptr);
    EXPECT_NEAR(reward->transform().position().x, girlAt.x, 1e-4f);
    EXPECT_FLOAT_EQ(reward->transform().localPosition().y, 1);
    driver.Advance(0.6f);
    EXPECT_GT(girl.position().x, girlAt.x) << "she walks away";
    EXPECT_EQ(level.GirlCam->follow.get(), nullptr);
    ASSERT_TRUE(driver.Find("Canvas/DialogGirl1")->activeSelf());
    EXPECT_FALSE(RES::InputChannel()->IsActive);
    // The first box has two lines, so the second tap closes it and gives the view back to the
    // player.
    ASSERT_TRUE(driver.PressButton("Canvas/DialogGirl1/BtnNext"));
    ASSERT_TRUE(driver.PressButton("Canvas/DialogGirl1/BtnNext"));
    EXPECT_EQ(level.GirlCam->priority, 0);
    driver.Step(2);
    ASSERT_TRUE(driver.Find("Canvas/DialogGirl2")->activeSelf());
    EXPECT_EQ(level.LiveEnemies(), 0) << "no wave before the girl has spoken";
    ASSERT_TRUE(driver.PressButton("Canvas/DialogGirl2/BtnNext"));
    // Checked right after the tap: the end of the second box summons the wave within the press.
    EXPECT_EQ(level.LiveEnemies(), 1);
    // The gates stay sunk while the map is not cleared.
    for (GameObject* gate : GameObject::FindGameObjectsWithTag("ExitGate"))
        EXPECT_FLOAT_EQ(gate->transform().localPosition().y, LevelManager::kSunkGateHeight);
    // Outlasts the 200 ms for which a finished box still holds the input.
    driver.Advance(0.3f);
    EXPECT_TRUE(RES::InputChannel()->IsActive);
    EXPECT_EQ(SavedRecord()["currentScene"], "MainWithUI") << "the level never records itself";
}

TEST(LevelFlow, TheNextWaveStartsOnceTheLastEnemyFalls) {
    Driver driver;
    StartScene(driver, kSave, "LevelScene");
    LevelManager& level = Level();
    level.designedWave = 3;
    level.currentWave = 1;
    level.StartTask(level.SummonEnemy());
    // 1.3 s covers the 1.25 s of the summoning, so the wave is complete and counted.
    driver.Advance(1.3f);
    ASSERT_EQ(level.currentWave, 2);
    std::vector<EnemyAgent*> wave;
    for (const auto& enemy : Spawner::instance->EnemySpawned)
        wave.push_back(enemy->GetComponent<EnemyAgent>());
    // Only this wave is in the list, because the opening's first wave was not started.
    ASSERT_EQ(wave.size(), 3u);
    // Leaves the last enemy standing; 1 << 20 is over a million, far more than an enemy's health.
    for (size_t i = 0; i + 1 < wave.size(); ++i) wave[i]->TakeDamage(1 << 20, false);
    // Long enough for the check to run with one enemy left, and it has to keep waiting.
    driver.Advance(0.5f);
    EXPECT_FALSE(level.isSummoning) << "one enemy of the wave still stands";
    EXPECT_EQ(level.LiveEnemies(), 1);
    wave.back()->TakeDamage(1 << 20, false);
    // Summoning a later wave takes 1.25 s, so 0.25 s after the last fall the flag is still up if
    // the check has done its work.
    driver.Advance(0.25f);
    EXPECT_TRUE(level.isSummoning) << "the next wave is under way";
}
