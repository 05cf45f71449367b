#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "AssetCopy.h"
#include "engine/assets/Resources.h"
#include "engine/testing/Driver.h"
#include "game/config/LevelConfSO.h"
#include "game/core/CoreAssets.h"
#include "game/core/DATA.h"
#include "game/home/MaterialScript/MaterialController.h"

using eng::testing::Driver;

namespace {

long LinesWith(const Driver& driver, std::string_view fragment) {
    return std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    });
}

}  // namespace

// Assets come with the game: one it cannot run without that is missing or broken is named in the one
// line the game stops with (the process test in tests/app checks the stop itself).
TEST(HostileInput, ACoreAssetMissingOrBrokenIsNamed) {
    struct Case {
        const char* asset;
        std::optional<std::string> text;  // nothing: the file is removed
        const char* why;
    } cases[] = {
        {"Manager/PlayerData", std::nullopt, "is missing"},
        {"Manager/PlayerData", "{\"maxHealth\":", "is not a valid asset"},
        {"Manager/PlayerData", "[1,2,3]", "is not a valid asset"},
        {"Manager/PlayerData", "{\"maxHealth\":\"many\"}", "is not a valid asset"},
        {"Manager/Input Channel", std::nullopt, "is missing"},
        {"Manager/Input Channel", "garbage", "is not a valid asset"},
        {"Manager/Enemies", std::nullopt, "is missing"},
        {"Manager/Enemies", "{", "is not a valid asset"},
    };
    for (const Case& c : cases) {
        Driver driver;
        AssetCopy assets(driver.dataDir());
        EXPECT_EQ(CoreAssets::Check(), std::nullopt) << "every core asset is there";
        if (c.text)
            assets.Write(c.asset, *c.text);
        else
            assets.Remove(c.asset);
        eng::Resources::Clear();
        EXPECT_EQ(CoreAssets::Check(), "the game cannot run without the asset \"" + std::string(c.asset) +
                                           "\": " + assets.File(c.asset) + " " + c.why)
            << c.asset;
    }
}

// A mining world's field asset that gives it no nodes is an error naming the file, not a quiet
// empty world.
TEST(HostileInput, AFieldAssetThatPlacesNoNodesIsAnErrorNamingItsFile) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "is missing or broken; the world has no material nodes"},
        {"not an object", "[1,2,3]", "is missing or broken; the world has no material nodes"},
        {"no counts", "{}", "places no material nodes; the world has none"},
        {"all counts zero", R"({"counts":{"Stone":0,"Wood":0}})",
         "places no material nodes; the world has none"},
    };
    for (const Case& c : cases) {
        Driver driver;
        AssetCopy assets(driver.dataDir());
        if (c.text)
            assets.Write("Field/Gameplay 1", *c.text);
        else
            assets.Remove("Field/Gameplay 1");
        driver.LoadScene("Gameplay 1");
        driver.Step();
        const std::string line = "Field of world 1: " + assets.File("Field/Gameplay 1") + " " + c.says;
        EXPECT_TRUE(std::ranges::any_of(driver.log(), [&](const eng::LogLine& l) {
            return l.level == eng::LogLevel::Error && l.text == line;
        })) << c.name;
        const MaterialController* field = MaterialController::Instance.get();
        if (field) {
            EXPECT_EQ(field->PlacedCount(MaterialType::Stone), 0) << c.name;
        }
    }
}

// A broken asset that the game asks for every frame is said once, not every frame.
TEST(HostileInput, ABrokenAssetIsSaidOnceNotEveryFrame) {
    const std::string cases[] = {"garbage", "5", "{\"Rock\":[1]}"};
    for (const std::string& text : cases) {
        Driver driver;
        AssetCopy assets(driver.dataDir());
        assets.Write("Mesh/Looks", text);
        driver.LoadScene("Gameplay 1");
        driver.Advance(6);
        EXPECT_EQ(LinesWith(driver, "asset 'Mesh/Looks'"), 1) << text;
    }
}

// A level table without one entry above 0 would finish a level on every gain: it is refused, and the
// game says once that no level can be finished.
TEST(HostileInput, ALevelTableWithNoEntryAboveZeroIsRefused) {
    const char* cases[] = {R"({"expCap":[0,0,0]})", R"({"expCap":[0,-1,-20]})", R"({"expCap":[]})", "{}"};
    for (const char* text : cases) {
        Driver driver;
        AssetCopy assets(driver.dataDir());
        assets.Write("LevelConf/LevelConfSO", text);
        DATA& data = driver.Spawn<DATA>("DATA");
        data.CalculateNextExp();
        EXPECT_EQ(data.NextEXP, std::numeric_limits<int>::max()) << text;
        EXPECT_EQ(
            LinesWith(driver, "asset 'LevelConf/LevelConfSO' is not valid: expCap has no entry above 0"), 1)
            << text;
        EXPECT_EQ(LinesWith(driver, "LevelConf/LevelConfSO has no expCap; no level can be finished"), 1)
            << text;
        data.AddExp(5);
        EXPECT_EQ(data.playerData.level, 1) << text;
    }
}
