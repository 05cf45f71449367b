/*
 * Checks how a finished dream run changes the player's record and what the home scene then shows.
 * The first test calls DreamProgress::AdvanceAfterVictory on a bare record. The second follows the
 * whole path: it starts a level from a JSON save, ends it by a win, a defeat or a quit, reads the
 * save, goes home and reads the save again. The two flags for a new map and a new grade link both
 * halves: a win sets one of them, and the home reveals it and clears it.
 */
#include <gtest/gtest.h>

#include <string>

#include "DreamScene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/core/PlayerData.h"
#include "game/dream/AnimUnlocked.h"
#include "game/dream/DreamProgress.h"
#include "game/dream/LevelManager.h"

using eng::testing::Driver;

TEST(DreamProgress, AWonRunOpensTheNextMapSetOrAfterTheLastTheNextGrade) {
    struct Case {
        const char* name;
        int map, grade;
        bool opened;
        int mapAfter, gradeAfter;
        bool newMap, newGrade;
    };
    // Maps run from 0 to 2 and grades from 0 to 12. A map outside its range acts as the nearest
    // one: 7 acts as 2 and leads to map 0 of grade 4, and -2 acts as 0 and leads to map 1. A grade
    // outside its range is kept: with 20, map 0 still opens map 1, but on the last map 13 and -1
    // open nothing.
    const Case kCases[] = {
        {"MAP I", 0, 0, true, 1, 0, true, false},
        {"MAP II", 1, 5, true, 2, 5, true, false},
        {"MAP III", 2, 0, true, 0, 1, false, true},
        {"MAP III of the grade below the top", 2, 11, true, 0, 12, false, true},
        {"MAP III of the top grade", 2, 12, false, 2, 12, false, false},
        {"MAP II of the top grade", 1, 12, true, 2, 12, true, false},
        {"a map past the authored ones plays MAP III", 7, 3, true, 0, 4, false, true},
        {"a map below the first plays MAP I", -2, 0, true, 1, 0, true, false},
        {"a grade past the authored ones on MAP III", 2, 13, false, 2, 13, false, false},
        {"a negative grade on MAP III", 2, -1, false, 2, -1, false, false},
        {"a grade past the authored ones on MAP I", 0, 20, true, 1, 20, true, false},
    };
    Driver driver;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new record per case, so a flag set by one win cannot carry over into the next.
        PlayerData record;
        record.playerMap = c.map;
        record.difficulty = c.grade;
        EXPECT_EQ(Nimbrel::DreamProgress::AdvanceAfterVictory(record), c.opened);
        EXPECT_EQ(record.playerMap, c.mapAfter);
        EXPECT_EQ(record.difficulty, c.gradeAfter);
        EXPECT_EQ(record.unlockedNewMap, c.newMap);
        EXPECT_EQ(record.unlockedNewDifficulty, c.newGrade);
    }
}

// The level's end, saved before the way home, and what the home reveals when it opens.
TEST(DreamProgress, OnlyAVictoryMovesTheRecordOnBeforeGoingHome) {
    enum class End { Victory, Defeat, Quit };
    struct Case {
        const char* name;
        End end;
        int map, grade;
        int mapAfter, gradeAfter;
        bool newMap, newGrade;
        const char* revealed;  // the ribbon at home; empty: no reveal
    };
    const Case kCases[] = {
        {"a win on MAP I", End::Victory, 0, 0, 1, 0, true, false, "MAP II"},
        {"a win on MAP III", End::Victory, 2, 3, 0, 4, false, true, "Hell I"},
        {"a win at the top", End::Victory, 2, 12, 2, 12, false, false, ""},
        {"a defeat", End::Defeat, 0, 0, 0, 0, false, false, ""},
        {"a quit", End::Quit, 1, 2, 1, 2, false, false, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        StartScene(
            driver,
            R"({"level":3,"currentScene":"LevelScene","tutorialStage":13,"tutorialFinish":true,"playerMap":)" +
                std::to_string(c.map) + R"(,"difficulty":)" + std::to_string(c.grade) + "}",
            "LevelScene");
        driver.Step();
        std::string home;
        // A quit leaves through the pause panel and never reaches ShowGameover, so the record must
        // stay at map 1, grade 2.
        if (c.end == End::Quit) {
            ASSERT_TRUE(driver.PressButton("Canvas/Pause/BtnPause"));
            driver.Step();
            home = "Canvas/Pause/Panel/Box/BtnHome";
        } else {
            RES::PlayerData()->isLastStandActive = false;
            Nimbrel::LevelManager::Instance->ShowGameover(c.end == End::Victory);
            driver.Advance(0.3f);
            home = "Canvas/GameOver/panel/BtnHome";
        }
        // Read before the home button is pressed, which proves that the end of the level does the
        // saving.
        eng::Json saved = SavedRecord();
        EXPECT_EQ(saved["playerMap"], c.mapAfter);
        EXPECT_EQ(saved["difficulty"], c.gradeAfter);
        // A flag absent from the save counts as false at this point.
        EXPECT_EQ(saved.value("unlockedNewMap", false), c.newMap);
        EXPECT_EQ(saved.value("unlockedNewDifficulty", false), c.newGrade);

        ASSERT_TRUE(driver.PressButton(home));
        driver.Step(3);
        ASSERT_EQ(eng::SceneManager::GetActiveScene().name(), "MainWithUI");
        const bool reveal = *c.revealed != '\0';
        EXPECT_EQ(Nimbrel::AnimUnlocked::instance->IsOpen(), reveal);
        if (reveal) {
            EXPECT_EQ(driver.Find("Canvas/AnimUnlocked/Ribbon/Label")->GetComponent<eng::Text>()->text,
                      c.revealed);
        }
        // Read again because the home writes too: it must clear both flags, or the same reveal
        // would come back at the next start, and it must leave the map alone.
        saved = SavedRecord();
        EXPECT_EQ(saved["playerMap"], c.mapAfter) << "the home keeps the map";
        EXPECT_EQ(saved["unlockedNewMap"], false);
        EXPECT_EQ(saved["unlockedNewDifficulty"], false);
    }
}
