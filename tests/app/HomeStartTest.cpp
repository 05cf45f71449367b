#include <gtest/gtest.h>

#include <string>

#include "GameProcess.h"
#include "engine/assets/Json.h"
#include "engine/io/Files.h"

namespace {

// A record at the home, past its tutorials, with `extra` merged in.
std::string HomeSave(const char* extra) {
    eng::Json save = eng::Json::parse(
        R"({"level":3,"currentScene":"MainWithUI","playerWorld":1,"tutorialStage":13,"tutorialFinish":true})");
    save.update(eng::Json::parse(extra));
    return save.dump();
}

int Count(const eng::Json& relics, const char* flag) {
    int count = 0;
    for (const eng::Json& relic : relics) count += relic.value(flag, false) ? 1 : 0;
    return count;
}

}  // namespace

// The game run on its own: the home reveals a pending map once, gives every relic its entry, and
// leaves one relic equipped of two a save claims.
TEST(HomeStart, TheHomeRevealsAPendingMapAndKeepsTheRelicRecordsWhole) {
    struct Case {
        const char* name;
        const char* save;
        int equipped;
    };
    const Case cases[] = {
        {"a map pending, no relics", R"({"playerMap":1,"unlockedNewMap":true})", 0},
        {"two relics equipped",
         R"({"playerMap":1,"unlockedNewMap":true,"myRelic":[
             {"ID":"Stone Heart","isUnlock":true,"isEquip":true},
             {"ID":"Ember Fang","isUnlock":true,"isEquip":true}]})",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scratch scratch;
        const std::string data = scratch.path + "/data";
        ASSERT_TRUE(eng::Files::WriteAtomic(data + "/PlayerData.json", HomeSave(c.save)));

        const Ran run = Shell(Game() + " --headless --seconds 10 --data-dir " + Quoted(data), scratch);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const eng::Json saved = eng::Json::parse(eng::Files::Read(data + "/PlayerData.json").value_or("{}"));
        EXPECT_EQ(saved["currentScene"], "MainWithUI");
        EXPECT_EQ(saved["playerMap"], 1);
        EXPECT_EQ(saved["unlockedNewMap"], false);
        ASSERT_EQ(saved["myRelic"].size(), 6);
        EXPECT_EQ(Count(saved["myRelic"], "isEquip"), c.equipped);
        EXPECT_EQ(Count(saved["myRelic"], "isUnlock"), 2 * c.equipped);
        if (c.equipped) {
            EXPECT_EQ(saved["myRelic"][0]["isEquip"], true) << "the first of the two stays";
        }
    }
}
