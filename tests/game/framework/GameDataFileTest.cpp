/*
 * Checks how SaveManager carries the variables to gamedata.json and back. Tests that restore from
 * a file build its text with FileWith, write it through the Framework fixture, call RestoreAll and
 * then look at the variables, the log and the files beside it. Damage to the file as a whole
 * returns the variables to their initial values and moves the file to .corrupt. A single value of
 * the wrong type resets that variable alone and leaves a copy in .repaired. The fixture and the
 * manager share the variable resources, so a value set through one is seen by the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"

using eng::Json;
using eng::testing::Driver;
using TolvaneEngine::IntVariable;
using TolvaneEngine::SaveManager;
using TolvaneEngine::UniqueIntListVariable;
namespace fs = std::filesystem;

namespace {

// These have to equal the guids of the variable assets, since a saved entry finds its variable by
// guid alone.
const std::string kMoney = "6f1c2a8e-money";
const std::string kLevel = "b37d90c4-current-level";
const std::string kTools = "e4f07b23-owned-tools";

// The driver is declared first, so it exists before the resources are loaded and outlives the
// pointers to them.
struct Framework {
    Driver driver;
    std::shared_ptr<SaveManager> manager = eng::Resources::Load<SaveManager>("Tolvane/SaveManager");
    std::shared_ptr<IntVariable> money = eng::Resources::Load<IntVariable>("Tolvane/Money");
    std::shared_ptr<IntVariable> level = eng::Resources::Load<IntVariable>("Tolvane/CurrentLevel");
    std::shared_ptr<IntVariable> logs = eng::Resources::Load<IntVariable>("Tolvane/LogCount");
    std::shared_ptr<UniqueIntListVariable> tools =
        eng::Resources::Load<UniqueIntListVariable>("Tolvane/OwnedTools");

    std::string path() const { return driver.dataDir() + "/gamedata.json"; }
    void Write(const std::string& text) const { ASSERT_TRUE(eng::Files::WriteAtomic(path(), text)); }
    // An absent file reads as a marker text, so a comparison fails with something legible instead
    // of stopping the test.
    std::string Read(const std::string& file) const { return eng::Files::Read(file).value_or("<none>"); }
    Json Saved() const { return Json::parse(Read(path())); }
};

// A file as the manager writes it, with the given entries ({"$k", "$v"} pairs).
std::string FileWith(const std::vector<Json>& entries, int version = 0) {
    // Version 0 is the one a restore accepts. The corrupt-file cases pass 1 to have sound entries
    // refused.
    Json root = {{"$id", 0}, {"$type", "0|TolvaneEngine.SaveData"}, {"Version", version}};
    root["Saves"] = {{"$id", 1},
                     {"$type", "1|TolvaneEngine.SaveData.Saves"},
                     {"$rlength", entries.size()},
                     {"$rcontent", entries}};
    return root.dump();
}

Json Entry(const std::string& guid, Json value) {
    return {{"$k", guid}, {"$v", std::move(value)}};
}

// Values are written as given, repeats included, so a test can store a list that the variable
// itself would not accept.
Json List(std::vector<int> values) {
    return {{"$id", 2},
            {"$type", "2|TolvaneEngine.UniqueIntList"},
            {"$rlength", values.size()},
            {"$rcontent", values}};
}

// The result points into `file`, so the file must stay alive while it is used. It is null when no
// entry has the guid.
const Json* SavedValue(const Json& file, const std::string& guid) {
    for (const auto& entry : file["Saves"]["$rcontent"])
        if (entry["$k"] == guid) return &entry["$v"];
    return nullptr;
}

}  // namespace

TEST(GameDataFile, FirstStartGivesEveryVariableItsInitialValue) {
    Framework f;
    // Both variables are given other values first, so finding the initial ones afterwards proves
    // that the restore set them.
    f.money->_runtimeValue = 77;
    f.tools->_runtimeValue = {5, 6};
    std::vector<std::string> order;
    f.money->ValueChanged += [&](int) { order.push_back("money"); };
    f.level->ValueChanged += [&](int) { order.push_back("level"); };
    f.tools->ValueChanged += [&](const std::vector<int>&) { order.push_back("tools"); };
    // Completion must come after the variables' own events, so that its listeners find restored
    // values.
    f.manager->RestoreCompleted += [&] { order.push_back("completed"); };

    f.manager->RestoreAll();

    EXPECT_EQ(f.money->RuntimeValue(), 0);
    EXPECT_EQ(f.level->RuntimeValue(), 1);
    EXPECT_EQ(f.tools->RuntimeValue(), std::vector<int>{0});
    EXPECT_EQ(order, (std::vector<std::string>{"money", "level", "tools", "completed"}));
    // The runtime list has to be a copy. If it were the default list itself, the added 4 would
    // become part of the initial value for the next first start.
    f.tools->AddElement(4);
    EXPECT_EQ(f.tools->_initialValue, std::vector<int>{0}) << "the default list is never handed out";
}

TEST(GameDataFile, SaveWritesEveryListedVariableInTheReferenceForm) {
    Framework f;
    f.manager->RestoreAll();
    f.money->SetRuntimeValue(250);
    f.tools->AddElement(3);
    f.manager->SaveAll();

    Json file = f.Saved();
    EXPECT_EQ(file["Version"], 0);
    EXPECT_EQ(file["$id"], 0);
    // Only money and tools were changed, yet four entries are written: a save covers each listed
    // variable, touched or not.
    EXPECT_EQ(file["Saves"]["$rlength"], 4);
    ASSERT_NE(SavedValue(file, kMoney), nullptr);
    EXPECT_EQ(*SavedValue(file, kMoney), 250);
    EXPECT_EQ(*SavedValue(file, kLevel), 1);
    const Json& tools = *SavedValue(file, kTools);
    EXPECT_EQ(tools["$rlength"], 2);
    EXPECT_EQ(tools["$rcontent"], Json({0, 3}));
    // Only the prefix is compared, which leaves the type name after it open.
    EXPECT_EQ(tools["$type"].get<std::string>().substr(0, 2), "2|");
}

TEST(GameDataFile, WhatIsSavedRestoresAfterARestart) {
    Framework f;
    f.manager->RestoreAll();
    // A negative amount has to come back as it was saved, without being clamped to zero.
    f.money->SetRuntimeValue(-40);
    f.tools->AddElement(7);
    f.manager->SaveAll();

    f.driver.Restart();
    // The resources are loaded again by path, because the pointers in `f` date from before the
    // restart.
    auto manager = eng::Resources::Load<SaveManager>("Tolvane/SaveManager");
    manager->RestoreAll();
    EXPECT_EQ(eng::Resources::Load<IntVariable>("Tolvane/Money")->RuntimeValue(), -40);
    EXPECT_EQ(eng::Resources::Load<UniqueIntListVariable>("Tolvane/OwnedTools")->RuntimeValue(),
              (std::vector<int>{0, 7}));
}

TEST(GameDataFile, AFileWithSomeGuidsLeavesTheOthersAsTheyAre) {
    Framework f;
    // 9 is neither the initial value 1 nor in the file, so it survives only if the restore leaves
    // the variable alone. A missing entry thus differs from a missing file, which would give 1,
    // and it raises no event.
    f.level->_runtimeValue = 9;
    int levelEvents = 0;
    f.level->ValueChanged += [&](int) { ++levelEvents; };
    f.Write(FileWith({Entry(kMoney, 12)}));
    f.manager->RestoreAll();
    EXPECT_EQ(f.money->RuntimeValue(), 12);
    EXPECT_EQ(f.level->RuntimeValue(), 9);
    EXPECT_EQ(levelEvents, 0);
}

TEST(GameDataFile, CorruptFileIsKeptAside) {
    const std::string good = FileWith({Entry(kMoney, 12)});
    // The texts range from unreadable ones to well-formed JSON of the wrong shape. In the case
    // with a version above 0 the money entry of 12 is readable, but the version makes the whole
    // file unusable, so money still ends at 0.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"not JSON", "money=12"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"empty", ""},
        {"misshapen root", "[1, 2]"},
        {"no Saves", R"({"Version": 0})"},
        {"Saves not entries", R"({"Version": 0, "Saves": {"$rcontent": 5}})"},
        {"entry without a guid", R"({"Version": 0, "Saves": {"$rcontent": [{"$v": 3}]}})"},
        {"Version above 0", FileWith({Entry(kMoney, 12)}, 1)},
        {"Version not a number", R"({"Version": "0", "Saves": {"$rcontent": []}})"},
        {"nested too deep", std::string(100, '[') + std::string(100, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Framework f;
        // A second file in the same directory shows that setting gamedata.json aside leaves its
        // neighbour as it was.
        const std::string record = f.driver.dataDir() + "/PlayerData.json";
        ASSERT_TRUE(eng::Files::WriteAtomic(record, R"({"coin": 5})"));
        f.money->_runtimeValue = 99;
        f.Write(c.text);
        bool completed = false;
        f.manager->RestoreCompleted += [&] { completed = true; };

        f.manager->RestoreAll();

        // Completion is raised even for an unusable file, so code that waits for the restore can
        // go on.
        EXPECT_TRUE(completed);
        EXPECT_EQ(f.money->RuntimeValue(), 0);
        EXPECT_EQ(f.level->RuntimeValue(), 1);
        // The file is moved and not copied: its old path is empty, and the kept file has the same
        // text.
        EXPECT_FALSE(fs::exists(f.path()));
        EXPECT_EQ(f.Read(f.path() + ".corrupt"), c.text);
        EXPECT_EQ(f.Read(record), R"({"coin": 5})");
        EXPECT_TRUE(f.driver.LogContains("gamedata.json cannot be used"));
        f.manager->SaveAll();
        EXPECT_EQ(f.Read(f.path() + ".corrupt"), c.text) << "the next save leaves the kept file alone";
    }
}

TEST(GameDataFile, AValueOfTheWrongTypeDefaultsThatVariableAlone) {
    // 4294967296 is 2^32, whose low 32 bits are zero. Cut down to an int it would give 0, which is
    // also the initial money and the one element of the initial tool list. In those cases the log
    // line and the .repaired copy are what tell a refusal from a silent cut.
    const struct {
        const char* name;
        std::string guid;
        Json value;
    } cases[] = {
        {"string for an int", kMoney, "12"},
        {"beyond int", kMoney, 4294967296LL},
        {"below int", kMoney, -4294967296LL},
        {"fraction for an int", kMoney, 1.5},
        {"list for an int", kMoney, List({1})},
        {"int for a list", kTools, 3},
        {"list of strings", kTools, {{"$rcontent", {"a"}}}},
        {"list with a fraction", kTools, {{"$rcontent", {1, 2.5}}}},
        {"list beyond int", kTools, {{"$rcontent", {4294967296LL}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Framework f;
        // All three entries start out valid and only the one under test is replaced, so the other
        // two show that the damage stays contained.
        std::vector<Json> entries = {Entry(kMoney, 12), Entry(kLevel, 4), Entry(kTools, List({2, 5}))};
        for (auto& entry : entries)
            if (entry["$k"] == c.guid) entry["$v"] = c.value;
        const std::string text = FileWith(entries);
        f.Write(text);

        f.manager->RestoreAll();

        EXPECT_EQ(f.level->RuntimeValue(), 4);
        EXPECT_EQ(f.money->RuntimeValue(), c.guid == kMoney ? 0 : 12);
        EXPECT_EQ(f.tools->RuntimeValue(), (c.guid == kTools ? std::vector<int>{0} : std::vector<int>{2, 5}));
        EXPECT_TRUE(f.driver.LogContains("saved value of"));
        EXPECT_EQ(f.Read(f.path() + ".repaired"), text) << "the original is copied aside before any save";
        // A .corrupt file is left only when the whole file is refused. Here the rest of it was
        // still used.
        EXPECT_FALSE(fs::exists(f.path() + ".corrupt"));
    }
}

TEST(GameDataFile, UnknownGuidsSurviveASave) {
    Framework f;
    const Json unknownList = List({4, 8});
    f.Write(FileWith({Entry(kMoney, 12), Entry("retired-variable", 31), Entry("retired-list", unknownList)}));
    f.manager->RestoreAll();
    // The names are logged in sorted order, although the file holds retired-variable first.
    EXPECT_TRUE(
        f.driver.LogContains("keeps entries of variables it does not list: retired-list, retired-variable"));
    f.money->SetRuntimeValue(13);
    f.manager->SaveAll();

    Json file = f.Saved();
    // Four listed variables and two unknown entries make six.
    EXPECT_EQ(file["Saves"]["$rlength"], 6);
    EXPECT_EQ(*SavedValue(file, kMoney), 13);
    ASSERT_NE(SavedValue(file, "retired-variable"), nullptr);
    EXPECT_EQ(*SavedValue(file, "retired-variable"), 31);
    ASSERT_NE(SavedValue(file, "retired-list"), nullptr);
    EXPECT_EQ((*SavedValue(file, "retired-list"))["$rcontent"], Json({4, 8}));
}

TEST(GameDataFile, AManagerListingAnEmptyOrRepeatedGuidIsRefused) {
    Driver driver;
    // The root is kept so that it can be put back after the cases below.
    const std::string root = eng::Resources::Root();
    const std::string assets = driver.dataDir() + "/assets";
    fs::create_directories(assets + "/Tolvane");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before anything is parsed. A and B share a guid on purpose: saved entries are found
    // by guid, so two variables would claim one entry.
    std::ofstream(assets + "/Tolvane/A.json") << R"({"guid": "same"})";
    std::ofstream(assets + "/Tolvane/B.json") << R"({"guid": "same"})";
    std::ofstream(assets + "/Tolvane/Blank.json") << R"({"guid": ""})";
    eng::Resources::SetRoot(assets);
    const struct {
        const char* name;
        const char* text;
        const char* logged;
    } cases[] = {
        {"repeated", R"({"saveables": [{"type": "IntVariable", "path": "Tolvane/A"},
                                        {"type": "IntVariable", "path": "Tolvane/B"}]})",
         "repeats the guid same"},
        {"empty", R"({"saveables": [{"type": "IntVariable", "path": "Tolvane/Blank"}]})",
         "has an empty guid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(eng::Resources::Parse<SaveManager>(c.text, "Tolvane/Listed"), nullptr);
        EXPECT_TRUE(driver.LogContains(c.logged));
    }
    // The root is shared by everything that loads resources, later tests included. The checks
    // above are EXPECTs, which do not leave the test early, so a failing case still gets here.
    eng::Resources::SetRoot(root);
}

TEST(SavedVariables, SettingTheSameValueStillRaisesValueChanged) {
    Framework f;
    f.money->SetRuntimeValue(5);
    std::vector<int> seen;
    // The handler is attached after the first set, so the single event it sees comes from setting
    // 5 over 5.
    f.money->ValueChanged += [&](int v) { seen.push_back(v); };
    f.money->SetRuntimeValue(5);
    EXPECT_EQ(seen, std::vector<int>{5});
}

TEST(SavedVariables, UniqueListRefusesRepeatsAndIndicesOutsideIt) {
    Framework f;
    f.tools->SetRuntimeValue({1, 3});
    int events = 0;
    f.tools->ValueChanged += [&](const std::vector<int>&) { ++events; };

    f.tools->AddElement(3);
    EXPECT_TRUE(f.driver.LogContains("you are trying to add element 3 twice into the OwnedTools list"));
    f.tools->AddElementAt(0, 1);
    EXPECT_TRUE(f.driver.LogContains("you are trying to add 1 element twice into the list"));
    // A list of two takes insertions at 0 to 2, where 2 appends, so 3 and -1 both fall outside.
    f.tools->AddElementAt(3, 9);
    f.tools->AddElementAt(-1, 9);
    EXPECT_TRUE(f.driver.LogContains("cannot add 9 at 3 of the OwnedTools list of 2"));
    EXPECT_EQ(f.tools->RuntimeValue(), (std::vector<int>{1, 3}));
    // A refused insertion raises no event.
    EXPECT_EQ(events, 0);

    // Inserting at the size appends, so {1, 3} becomes {1, 3, 0}. The 8 at the front then gives
    // {8, 1, 3, 0}, with one event for each insertion.
    f.tools->AddElementAt(2, 0);
    f.tools->AddElementAt(0, 8);
    EXPECT_EQ(f.tools->RuntimeValue(), (std::vector<int>{8, 1, 3, 0}));
    EXPECT_EQ(events, 2);
    // Sorting reorders the list without raising ValueChanged, so the count stays at 2.
    f.tools->Sort();
    EXPECT_EQ(f.tools->RuntimeValue(), (std::vector<int>{0, 1, 3, 8}));
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(f.tools->Contains(8));
    EXPECT_FALSE(f.tools->Contains(2));
}

TEST(SavedVariables, AStoredListDropsItsRepeats) {
    Framework f;
    f.Write(FileWith({Entry(kTools, List({2, 5, 2, 5, 1}))}));
    f.manager->RestoreAll();
    // The first occurrence of each value stays in place: 2, 5, 2, 5, 1 becomes 2, 5, 1.
    EXPECT_EQ(f.tools->RuntimeValue(), (std::vector<int>{2, 5, 1}));
    EXPECT_TRUE(f.driver.LogContains("saved list OwnedTools holds 2 twice"));
    // Dropping repeats is logged but does not count as replacing an unusable value, so no copy of
    // the file is made.
    EXPECT_FALSE(fs::exists(f.path() + ".repaired"));
}
