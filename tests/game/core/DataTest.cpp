#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "LevelTable.h"
#include "engine/assets/Json.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/core/DATA.h"

using eng::testing::Driver;

namespace {

// Puts a save file in place, then creates the record holder the way the boot scene does.
DATA& StartWithSave(Driver& driver, const std::optional<std::string>& fileText) {
    if (fileText) eng::Files::WriteAtomic(DATA::SavePath(), *fileText);
    return driver.Spawn<DATA>("DATA");
}

eng::Json SavedJson() {
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value());
}

}  // namespace

TEST(DATA, NewGameWhenNoSaveIsUsableAndNotOnDiskUntilSaved) {
    Driver driver;
    DATA& data = StartWithSave(driver, std::nullopt);
    EXPECT_EQ(DATA::d.get(), &data);
    EXPECT_TRUE(data.isAlreadyLoad);
    EXPECT_TRUE(driver.LogContains("Load failed!"));
    EXPECT_FALSE(driver.LogContains("Load success from "));
    const PlayerData& p = data.playerData;
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.levelBaseCamp, 1);
    EXPECT_EQ(p.capacityHasilOlah, 20);
    EXPECT_EQ(p.rewardChosen, RewardChosen::none);
    EXPECT_GE(p.playerSeed, 0);
    EXPECT_LT(p.playerSeed, 1000000);
    EXPECT_FALSE(eng::Files::Exists(DATA::SavePath()));

    data.SaveData();
    EXPECT_TRUE(driver.LogContains("Save success to " + driver.dataDir() + "/PlayerData.json"));
    auto text = eng::Files::Read(DATA::SavePath()).value();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "one compact line";
    EXPECT_EQ(SavedJson().size(), 36u);
}

TEST(DATA, StoredLevelZeroLoadsAsOneOthersStay) {
    for (int level : {0, 1, 7}) {
        Driver driver;
        DATA& data = StartWithSave(driver, R"({"level":)" + std::to_string(level) + R"(,"exp":3})");
        EXPECT_EQ(data.playerData.level, level == 0 ? 1 : level);
        EXPECT_EQ(data.playerData.exp, 3);
        EXPECT_FALSE(driver.LogContains("Load failed!"));
    }
}

TEST(DATA, DamagedSaveIsKeptAsideAndANewGameStarts) {
    struct Case {
        const char* name;
        const char* text;
    } cases[] = {{"not json", "this is not a save"},
                 {"truncated", R"({"ID":"","playerSeed":12,"level":4,"curr)"},
                 {"not an object", "[1,2,3]"}};
    for (auto c : cases) {
        Driver driver;
        DATA& data = StartWithSave(driver, std::string(c.text));
        EXPECT_TRUE(driver.LogContains("Load failed!")) << c.name;
        EXPECT_EQ(data.playerData.level, 1) << c.name;
        EXPECT_FALSE(eng::Files::Exists(DATA::SavePath())) << c.name;
        EXPECT_EQ(eng::Files::Read(DATA::SavePath() + ".corrupt").value_or(""), c.text) << c.name;

        data.SaveData();
        EXPECT_EQ(eng::Files::Read(DATA::SavePath() + ".corrupt").value_or(""), c.text)
            << c.name << ": the next save leaves the damaged file alone";
    }
}

TEST(DATA, LoadSuccessIsLoggedOnlyWhenARecordWasRead) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        bool read;
    } cases[] = {{"missing file", std::nullopt, false},
                 {"empty file", "", false},
                 {"corrupt file", "this is not a save", false},
                 {"good file", R"({"level":4})", true}};
    for (const Case& c : cases) {
        Driver driver;
        StartWithSave(driver, c.file);
        auto count = [&](const std::string& text) {
            return std::ranges::count(driver.log(), text, &eng::LogLine::text);
        };
        EXPECT_EQ(count("Load success from " + driver.dataDir() + "/PlayerData.json"), c.read ? 1 : 0)
            << c.name;
        EXPECT_EQ(count("Load failed!"), c.read ? 0 : 1) << c.name;
    }
}

TEST(DATA, EmptySaveStartsANewGame) {
    Driver driver;
    DATA& data = StartWithSave(driver, std::string());
    EXPECT_TRUE(driver.LogContains("Load failed!"));
    EXPECT_EQ(data.playerData.level, 1);
}

TEST(DATA, UnreadableMembersTakeDefaultsAndTheOriginalIsKept) {
    Driver driver;
    const std::string text = R"({"level":"high","exp":4,"currency":{"coin":50,"gem":"x"},"hasilOlah":7})";
    DATA& data = StartWithSave(driver, text);
    EXPECT_EQ(data.playerData.level, 1) << "unreadable level keeps its default, then 0 becomes 1";
    EXPECT_EQ(data.playerData.exp, 4);
    EXPECT_EQ(data.playerData.currency.coin, 50);
    EXPECT_EQ(data.playerData.currency.gem, 0);
    EXPECT_TRUE(data.playerData.hasilOlah.empty());
    EXPECT_TRUE(driver.LogContains("level, currency.gem, hasilOlah"));
    EXPECT_EQ(eng::Files::Read(DATA::SavePath() + ".repaired").value_or(""), text);
}

TEST(DATA, FailedSaveIsReportedAndLeavesTheOldFileWhole) {
    Driver driver;
    DATA& data = StartWithSave(driver, R"({"level":3})");
    // A directory where the temporary file would go makes the write fail.
    std::filesystem::create_directory(DATA::SavePath() + ".tmp-" + std::to_string(::getpid()));
    data.playerData.level = 9;
    data.SaveData();
    EXPECT_TRUE(driver.LogContains("Save failed to " + DATA::SavePath()));
    EXPECT_FALSE(driver.LogContains("Save success"));
    EXPECT_EQ(eng::Files::Read(DATA::SavePath()).value(), R"({"level":3})");
}

TEST(DATA, HapusDataDeletesTheFileOnly) {
    Driver driver;
    DATA& data = StartWithSave(driver, R"({"level":5})");
    data.HapusData();
    EXPECT_TRUE(driver.LogContains("File removed successfully."));
    EXPECT_FALSE(eng::Files::Exists(DATA::SavePath()));
    EXPECT_EQ(data.playerData.level, 5);
    data.HapusData();
    EXPECT_TRUE(driver.LogContains("File not found. Nothing to remove."));
}

TEST(DATA, ASecondHolderDestroysItselfAndTheFirstSurvivesSceneLoads) {
    Driver driver;
    DATA& first = StartWithSave(driver, R"({"level":2})");
    eng::Ref<DATA> second(driver.Spawn<DATA>("DATA"));
    driver.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(DATA::d.get(), &first);
    driver.LoadScene("Gameplay 1");
    driver.Step();
    EXPECT_EQ(DATA::d.get(), &first);
}

TEST(DATA, DeveloperKeys) {
    Driver driver;
    UseLevelTable(kRuleTestLevels);
    driver.LoadScene("MainWithUI");
    DATA& data = StartWithSave(driver, R"({"level":3,"currentScene":"MainWithUI"})");
    driver.Step();

    driver.TapKey(eng::KeyCode::S);
    EXPECT_EQ(data.playerData.exp, 10);
    EXPECT_EQ(SavedJson()["exp"], 10);

    data.playerData.tutorialStage = 4;
    driver.TapKey(eng::KeyCode::Space);
    EXPECT_EQ(SavedJson()["tutorialStage"], 4);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MainWithUI");

    data.playerData.level = 6;
    driver.TapKey(eng::KeyCode::Z);
    driver.Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Gameplay 1");
    EXPECT_EQ(SavedJson()["level"], 1) << "Z saves a new game";
}

TEST(DATA, ExperienceGainsAtMostOneLevelAndRespectsWorldCaps) {
    struct Case {
        int world, level, exp, gain;
        int expectLevel, expectExp;
    } cases[] = {
        {1, 1, 8, 5, 2, 0},
        {1, 1, 0, 400, 2, 0},
        {1, 10, 0, 100, 10, 0},
        {2, 10, 0, 5, 10, 5},
        {2, 20, 0, 100, 20, 0},
        {3, 30, 0, 5, 30, 5},
        {0, 12, 0, 5, 12, 5},
        // Past the end of the table the last entry (512) holds.
        {3, 150, 0, 5, 150, 5},
        {3, 150, 510, 5, 151, 0},
    };
    for (auto c : cases) {
        Driver driver;
        UseLevelTable(kRuleTestLevels);
        DATA& data = StartWithSave(driver, std::nullopt);
        int levelUps = 0;
        data.SetOnLevelUp([&] { ++levelUps; });
        data.playerData.playerWorld = c.world;
        data.playerData.level = c.level;
        data.playerData.exp = c.exp;
        data.CalculateNextExp();
        data.AddExp(c.gain);
        EXPECT_EQ(data.playerData.level, c.expectLevel) << "world " << c.world << " level " << c.level;
        EXPECT_EQ(data.playerData.exp, c.expectExp) << "world " << c.world << " level " << c.level;
        EXPECT_EQ(levelUps, c.expectLevel - c.level);
    }
}
