/*
 * Puts a damaged, unreadable or extreme save in a fresh data folder, lets the game load it, and
 * checks the record, the log and the files left behind. The save is planted before DATA is
 * spawned, because spawning is what loads it; SaveData then shows whether the old text was
 * replaced, copied aside or held. The tables of file cases build a new Driver for each case, so no
 * file or log line carries over from one case to the next. One test fills purses and counters to
 * the ends of an int instead, and reads them back from the written save.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "AssetCopy.h"
#include "engine/assets/Json.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/core/Notice.h"
#include "game/home/BagSystem.h"
#include "game/home/RequestManager.h"

using eng::testing::Driver;
namespace fs = std::filesystem;

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// A file that is absent or unreadable comes back as "(no file)", so a comparison with it fails
// with a readable message instead of reading an empty optional.
std::string Text(const std::string& path) {
    return eng::Files::Read(path).value_or("(no file)");
}

// The names in the data folder, the temporaries of this process's writes included.
std::set<std::string> FilesIn(const std::string& folder) {
    // A set, because directory iteration has no fixed order. The tests compare the whole set, so
    // one stray temporary or unexpected copy fails them. Names of directories and links are listed
    // as well as those of files.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// A save of the given level and coins, with a member a newer game might add.
std::string SaveText(int coins, const std::string& extra = "") {
    // `extra` lands after the currency object and must bring its own leading comma. SaveText(50)
    // gives {"level":4,"currency":{"coin":50}}.
    return R"({"level":4,"currency":{"coin":)" + std::to_string(coins) + "}" + extra + "}";
}

std::string NestedArrays(int depth) {
    // A depth of 3 gives [[[]]]. The round brackets matter: braces would select the constructor
    // that takes a list of characters.
    return std::string(depth, '[') + std::string(depth, ']');
}

// Level and fragment have to match in the same line; the right text at another level does not
// count.
bool Logged(const Driver& driver, eng::LogLevel level, std::string_view fragment) {
    return std::ranges::any_of(driver.log(), [&](const eng::LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

}  // namespace

// Text that was read and does not parse is damaged: it is kept aside byte for byte, never written
// over, and a new game starts.
TEST(HostileInput, ASaveThatDoesNotParseIsKeptAsideWholeAndANewGameStarts) {
    // The save's own object is already one level, so kMaxJsonDepth arrays inside it reach one
    // level past the limit. The cut at 20 characters leaves {"level":4,"currency with its string
    // still open. The bytes C0 80 are an overlong form of the null character, which UTF-8 forbids.
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"a million nested arrays in an unknown member",
         SaveText(50, R"(,"seasonPass":)" + NestedArrays(1000000))},
        {"one level deeper than the limit",
         SaveText(50, R"(,"seasonPass":)" + NestedArrays(eng::kMaxJsonDepth))},
        {"cut off", SaveText(50).substr(0, 20)},
        {"not UTF-8", "{\"username\":\"\xC0\x80\"}"},
    };
    for (const Case& c : cases) {
        Driver driver;
        const std::string save = DATA::SavePath();
        ASSERT_TRUE(eng::Files::WriteAtomic(save, c.text));
        // Loading happens here, so the text has to be on disk by now.
        DATA& data = driver.Spawn<DATA>("DATA");
        // SaveText holds level 4 and 50 coins, so level 1 and 0 coins tell a new game from a
        // record that was half read.
        EXPECT_EQ(data.playerData.level, 1) << c.name << ": a new game";
        EXPECT_EQ(data.playerData.currency.coin, 0) << c.name;
        EXPECT_TRUE(
            Logged(driver, eng::LogLevel::Error, "Save file is damaged; kept as " + save + ".corrupt"))
            << c.name;

        // Saving now shows that the new game goes into a fresh file while the damaged text stays
        // beside it, with no temporary left over.
        data.SaveData();
        EXPECT_EQ(FilesIn(driver.dataDir()),
                  (std::set<std::string>{"PlayerData.json", "PlayerData.json.corrupt"}))
            << c.name;
        // EXPECT_TRUE on the comparison rather than EXPECT_EQ, since a failure would otherwise
        // print the text of the first case, two million brackets long.
        EXPECT_TRUE(Text(save + ".corrupt") == c.text) << c.name << ": kept byte for byte";
        EXPECT_EQ(Text(save), data.playerData.ToSaveText()) << c.name;
    }
}

// A save that exists but cannot be read is the player's progress all the same: it stays where it
// is, untouched, and this run plays without saving over it.
TEST(HostileInput, ASaveThatCannotBeReadStaysWhereItIsAndIsNotSavedOver) {
    struct Case {
        const char* name;
        // Puts the unreadable save at the given path; it has to run before DATA is spawned.
        std::function<void(const std::string& save)> place;
        const char* reason;
        bool needsPermissions;  // running as root, permissions do not stop a read
    } cases[] = {
        // Reading /proc/self/mem from its start is an I/O error, for root too.
        {"an I/O error", [](const std::string& save) { fs::create_symlink("/proc/self/mem", save); },
         "Input/output error", false},
        {"no permission",
         [](const std::string& save) {
             // Inside a lambda ASSERT_TRUE leaves only the lambda, so after a failed write the
             // test goes on and fails at its later checks too.
             ASSERT_TRUE(eng::Files::WriteAtomic(save, SaveText(70)));
             ::chmod(save.c_str(), 0);
         },
         "Permission denied", true},
    };
    for (const Case& c : cases) {
        if (c.needsPermissions && ::geteuid() == 0) continue;
        Driver driver;
        const std::string save = DATA::SavePath();
        c.place(save);
        // symlink_status describes the link itself and does not follow it, so a link replaced by a
        // regular file would show as a change of type. It is taken after `place`, so the mode of 0
        // is part of what must stay.
        const auto before = fs::symlink_status(save);
        DATA& data = driver.Spawn<DATA>("DATA");
        EXPECT_EQ(data.playerData.level, 1) << c.name;
        EXPECT_TRUE(Logged(driver, eng::LogLevel::Error,
                           "Cannot read " + save + ": " + c.reason + "; this run does not save over it"))
            << c.name;

        // The record now differs from the file, so a save that went through would be visible. The
        // second call checks that the hold lasts beyond the first skipped save.
        data.playerData.currency.coin = 999;
        data.SaveData();
        data.SaveData();
        EXPECT_TRUE(driver.LogContains("Save skipped: PlayerData.json cannot be read")) << c.name;
        EXPECT_FALSE(driver.LogContains("Save success")) << c.name;
        // No ".corrupt" copy either: a save that cannot be read is not treated as one that does
        // not parse.
        EXPECT_EQ(FilesIn(driver.dataDir()), std::set<std::string>{"PlayerData.json"}) << c.name;
        const auto after = fs::symlink_status(save);
        EXPECT_EQ(after.type(), before.type()) << c.name;
        EXPECT_EQ(after.permissions(), before.permissions()) << c.name;
        if (after.type() == fs::file_type::symlink) {
            EXPECT_EQ(fs::read_symlink(save), "/proc/self/mem");
        }
        ::chmod(save.c_str(), 0644);
        // The mode was lifted just above, as reading the text back needs it. Finding 70 coins and
        // not 999 shows that neither save reached the file.
        if (after.type() == fs::file_type::regular) {
            EXPECT_EQ(Text(save), SaveText(70)) << c.name;
        }
    }
}

// A save with unreadable members keeps its text as "PlayerData.json.repaired", newest first, older
// copies under numbered names; when no copy can be written the save is not written over.
TEST(HostileInput, ARepairedSaveKeepsEveryCopyAndAFailedCopyHoldsTheSave) {
    // Valid JSON whose level is a string where a number belongs, so only that member is unreadable
    // and the 30 coins can still be loaded.
    const std::string text = R"({"level":"high","currency":{"coin":30}})";
    struct Case {
        const char* name;
        // Receives the path of "PlayerData.json.repaired" and prepares what is already there when
        // the game starts.
        std::function<void(const std::string& copy)> before;
        // When the copy already there equals the save's text, no numbered copy may appear. In the
        // last case a directory occupies the copy's name, so no file can be written there; it is
        // listed under that name, which is why the set equals that of the first repair.
        std::set<std::string> files;  // in the data folder after a save
        // Empty means there is no older copy to compare; `files` then already rules out the
        // numbered name.
        std::string olderCopy;        // what "PlayerData.json.repaired-2" holds
        bool saves;
    } cases[] = {
        {"the first repair",
         [](const std::string&) {},
         {"PlayerData.json", "PlayerData.json.repaired"},
         "",
         true},
        {"a second repair",
         [](const std::string& copy) { ASSERT_TRUE(eng::Files::WriteAtomic(copy, "older")); },
         {"PlayerData.json", "PlayerData.json.repaired", "PlayerData.json.repaired-2"},
         "older",
         true},
        {"the same repair again",
         [&](const std::string& copy) { ASSERT_TRUE(eng::Files::WriteAtomic(copy, text)); },
         {"PlayerData.json", "PlayerData.json.repaired"},
         "",
         true},
        {"a copy that cannot be written",
         [](const std::string& copy) { fs::create_directory(copy); },
         {"PlayerData.json", "PlayerData.json.repaired"},
         "",
         false},
    };
    for (const Case& c : cases) {
        Driver driver;
        const std::string save = DATA::SavePath();
        ASSERT_TRUE(eng::Files::WriteAtomic(save, text));
        c.before(save + ".repaired");
        DATA& data = driver.Spawn<DATA>("DATA");
        // Holds in all four cases: the readable part of the save is loaded even when no copy of
        // the text can be made.
        EXPECT_EQ(data.playerData.currency.coin, 30) << c.name;
        data.SaveData();

        EXPECT_EQ(FilesIn(driver.dataDir()), c.files) << c.name;
        if (!c.olderCopy.empty()) {
            EXPECT_EQ(Text(save + ".repaired-2"), c.olderCopy) << c.name;
        }
        if (c.saves) {
            EXPECT_EQ(Text(save + ".repaired"), text) << c.name;
            EXPECT_EQ(Text(save), data.playerData.ToSaveText()) << c.name;
        } else {
            // Without a copy, the file is the only place that still has the unreadable level, so
            // SaveData must leave it alone.
            EXPECT_EQ(Text(save), text) << c.name << ": the original is not saved over";
            EXPECT_TRUE(Logged(driver, eng::LogLevel::Error, "no copy of it could be written")) << c.name;
            EXPECT_TRUE(driver.LogContains("Save skipped")) << c.name;
        }
    }
}

// A broken product asset leaves the player's open requests and products in the record as they are:
// the board shows and plays the rest, and the save keeps them for a repaired install.
TEST(HostileInput, AnUnresolvableSavedRequestIsKeptThroughASave) {
    // The product asset is broken before DATA is spawned and the scene loaded, so the game never
    // meets the good one in this test.
    Driver driver;
    AssetCopy assets(driver.dataDir());
    assets.Write("HasilOlah/Brick", "garbage");
    // Written compactly and with its keys in this order because the end of the test compares it
    // with the text dump() gives; a space or a moved key would fail it.
    const std::string brickPile =
        R"({"ID":"Brick Pile","isOriginal":false,"modifiedRequestItems":[{"materialSO":"Brick","amount":6,"isHasilOlah":true}]})";
    const std::string brickStock = R"({"materialSO":"Brick","amount":3,"isHasilOlah":true})";
    ASSERT_TRUE(eng::Files::WriteAtomic(DATA::SavePath(), R"({"level":3,"playerWorld":1,"requestData":[)" +
                                                              brickPile + R"(],"hasilOlah":[)" + brickStock +
                                                              "]}"));
    DATA& data = driver.Spawn<DATA>("DATA");
    driver.LoadScene("Gameplay 1");
    driver.Step();

    EXPECT_TRUE(
        driver.LogContains("request 'Brick Pile' asks for 'Brick', which is no product; kept in the save"));
    EXPECT_TRUE(
        driver.LogContains("saved product 'Brick' is not in the catalogue; kept in the save, not used"));
    ASSERT_NE(RequestManager::instance.get(), nullptr);
    const auto shown = RequestManager::instance->CurrentRequest();
    // An empty board would let the loop below pass without checking anything.
    EXPECT_FALSE(shown.empty()) << "the board draws others";
    for (const RequestData& request : shown)
        for (const Storage& item : request.modifiedRequestItems)
            EXPECT_NE(item.materialSO, "Brick")
                << request.ID << ": nothing asks for a product that is broken";

    data.SaveData();
    const eng::Json saved = eng::Json::parse(Text(DATA::SavePath()));
    // The board leaves out the Brick request but the save keeps it: with n requests shown, n + 1
    // are saved.
    ASSERT_EQ(saved["requestData"].size(), shown.size() + 1);
    EXPECT_EQ(saved["requestData"][0].dump(), brickPile) << "kept byte for byte, in its place";
    EXPECT_EQ(saved["hasilOlah"].dump(), "[" + brickStock + "]");
}

// Sums past either end of the int range stop at that end instead of wrapping, first on Currency
// alone and then through DATA, the bag and the written save.
TEST(HostileInput, PursesTalliesAndCountersHoldAtTheEndsOfAnInt) {
    struct Case {
        const char* name;
        void (Currency::*modify)(int);
        int Currency::*purse;
        int Currency::*tally;
        // `start` goes into both purse and tally. Gaining 96 from kIntMax - 10 would pass the end
        // by 86, so both stop at kIntMax. Spending tallies run downwards and stop at kIntMin. The
        // heart case spends kIntMin itself, a number whose negation does not fit an int. The last
        // case, 100 + 96 = 196, shows that ordinary sums are left exact.
        int start, sum, purseAfter, tallyAfter;
    } cases[] = {
        {"coin gained", &Currency::ModCoin, &Currency::coin, &Currency::coinGained, kIntMax - 10, 96, kIntMax,
         kIntMax},
        {"gem spent", &Currency::ModGem, &Currency::gem, &Currency::gemSpent, kIntMin + 10, -96, kIntMin,
         kIntMin},
        {"gold soul gained", &Currency::ModGoldSoul, &Currency::goldSoul, &Currency::goldSoulGained, kIntMax,
         1, kIntMax, kIntMax},
        {"heart spent", &Currency::ModHeart, &Currency::heart, &Currency::heartSpent, kIntMin, kIntMin,
         kIntMin, kIntMin},
        {"coin within range", &Currency::ModCoin, &Currency::coin, &Currency::coinGained, 100, 96, 196, 196},
    };
    for (const Case& c : cases) {
        Currency currency;
        currency.*c.purse = c.start;
        currency.*c.tally = c.start;
        (currency.*c.modify)(c.sum);
        EXPECT_EQ(currency.*c.purse, c.purseAfter) << c.name;
        EXPECT_EQ(currency.*c.tally, c.tallyAfter) << c.name;
    }

    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    PlayerData& record = data.playerData;
    record.currency.coin = kIntMax;
    record.ModifyCoin(96);
    record.exp = kIntMax - 1;
    record.level = kIntMax;
    data.NextEXP = kIntMax;
    // kIntMax - 1 + 100 does not fit an int. Held at kIntMax it equals NextEXP, so the level fills
    // exactly and nothing is left over, which the saved exp of 0 checks.
    data.AddExp(100);  // fills the level: a level-up at the largest level
    EXPECT_EQ(record.level, kIntMax);
    record.storagesBaseCamp = {{"Stone", kIntMax, false}};
    // One more of an item whose entry is already full: the amount in that entry must stay at
    // kIntMax.
    data.AddToBaseCamp({"Stone", 1, false});
    record.hasilOlah = {{"Brick", kIntMax, true}};
    data.AddHasilOlah(*eng::Resources::Load<MaterialSO>("HasilOlah/Brick"));
    record.lifetimeStats.gatherStoneCount = kIntMax;
    BagSystem& bag = driver.Spawn<BagSystem>("Bag");
    bag.AddBag(1, *eng::Resources::Load<MaterialSO>("Material/Stone"));
    data.SaveData();

    const eng::Json saved = eng::Json::parse(Text(DATA::SavePath()));
    EXPECT_EQ(saved["currency"]["coin"], kIntMax);
    // The purse was full and took none of the 96 coins, yet the tally started at 0 and counts them
    // all.
    EXPECT_EQ(saved["currency"]["coinGained"], 96);
    EXPECT_EQ(saved["level"], kIntMax);
    EXPECT_EQ(saved["exp"], 0);
    EXPECT_EQ(saved["storagesBaseCamp"][0]["amount"], kIntMax);
    EXPECT_EQ(saved["hasilOlah"][0]["amount"], kIntMax);
    EXPECT_EQ(saved["lifetimeStats"]["gatherStoneCount"], kIntMax);
}

// The level table holds levels 1 to 100; a saved level outside it loads clamped, and the file is
// only rewritten by the next save.
TEST(HostileInput, ASavedLevelOutsideTheLevelTableLoadsClampedIntoIt) {
    struct Case {
        int saved, loaded;
        // Whether the warning is expected. Level 0 loads as 1 without it, while -5 also loads as 1
        // but is reported.
        bool said;
    } cases[] = {{1000000000, 100, true}, {-5, 1, true}, {0, 1, false}, {100, 100, false}, {37, 37, false}};
    for (const Case& c : cases) {
        Driver driver;
        const std::string text = R"({"level":)" + std::to_string(c.saved) + "}";
        ASSERT_TRUE(eng::Files::WriteAtomic(DATA::SavePath(), text));
        DATA& data = driver.Spawn<DATA>("DATA");
        EXPECT_EQ(data.playerData.level, c.loaded) << c.saved;
        // Compared with `said` rather than just expected, so a warning about a level that needs
        // none fails as well.
        EXPECT_EQ(Logged(driver, eng::LogLevel::Warning,
                         "Saved level " + std::to_string(c.saved) +
                             " is outside the level table (1 to 100); loaded as " + std::to_string(c.loaded)),
                  c.said)
            << c.saved;
        // Has to be read before SaveData, which rewrites the file with the clamped level.
        EXPECT_EQ(Text(DATA::SavePath()), text) << c.saved << ": loading writes nothing";
        data.SaveData();
        EXPECT_EQ(eng::Json::parse(Text(DATA::SavePath()))["level"], c.loaded) << c.saved;
    }
}

// Saves that fail are said: once as an error while they keep failing, and once per run to the
// player, on the first scene with a notice; the old file stays whole.
TEST(HostileInput, AFailingSaveIsSaidOnceToTheLogAndOnceToThePlayer) {
    struct Case {
        const char* name;
        std::function<void(const std::string& save)> place;
        // The player's message in full; it differs by whether the write or the read failed.
        std::string says;
    } cases[] = {
        {"a save that cannot be written", [](const std::string& save) { fs::create_directory(save); },
         "Your progress is not being saved: the save file could not be written."},
        {"a save that cannot be read",
         [](const std::string& save) { fs::create_symlink("/proc/self/mem", save); },
         "Your progress is not being saved: PlayerData.json cannot be read (Input/output error)."},
    };
    for (const Case& c : cases) {
        Driver driver;
        c.place(DATA::SavePath());
        DATA& data = driver.Spawn<DATA>("DATA");
        driver.LoadScene("Gameplay 1");
        driver.Advance(1);
        ASSERT_TRUE(Notice::notice) << c.name;
        const auto* info = driver.Find("Canvas/Notice/Popup/Text_Info")->GetComponent<eng::Text>();
        EXPECT_EQ(info->text, c.says) << c.name;
        const auto* group = Notice::notice->GetComponent<eng::CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha, 1) << c.name;
        EXPECT_TRUE(driver.PressButton("Canvas/Notice/Popup/Button_Ok")) << c.name;
        driver.Advance(1);

        // `data` is still used after a scene load, so this relies on DATA outliving the scene.
        // Three more failing saves and a second load give the game every chance to repeat itself.
        for (int i = 0; i < 3; ++i) data.SaveData();
        driver.LoadScene("Gameplay 1");
        driver.Advance(1);
        EXPECT_FLOAT_EQ(Notice::notice->GetComponent<eng::CanvasGroup>()->alpha, 0)
            << c.name << ": once per run";
        const auto errors = std::ranges::count_if(driver.log(), [](const eng::LogLine& line) {
            return line.level != eng::LogLevel::Info && line.text.starts_with("Save failed to ");
        });
        // At most one and not exactly one: a save that cannot be read is skipped with another
        // message, so that case need not log a failed write.
        EXPECT_LE(errors, 1) << c.name;
        EXPECT_EQ(FilesIn(driver.dataDir()), std::set<std::string>{"PlayerData.json"}) << c.name;
    }
}
