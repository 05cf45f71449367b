/*
 * Checks two ways in which stored data reaches the game. The first tests place a saver in an empty
 * scene, change a shared money variable, and then pause, resume or restart the app to see when
 * gamedata.json is written and when it is read back. The last one builds a small object database
 * in memory and follows a saved list of indexes through a lookup while the list changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Data/AutomaticSaveLoad.h"
#include "game/TolvaneEngine/Scripts/Data/Database/IDatabaseEntry.h"
#include "game/TolvaneEngine/Scripts/Data/Database/IndexLookup.h"
#include "game/TolvaneEngine/Scripts/Data/Database/ObjectDatabase.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"

using eng::testing::Driver;
using TolvaneEngine::AutomaticSaveLoad;
using TolvaneEngine::IntVariable;
using TolvaneEngine::SaveManager;
namespace fs = std::filesystem;

namespace {

std::shared_ptr<SaveManager> Manager() {
    return eng::Resources::Load<SaveManager>("Tolvane/SaveManager");
}
// Repeated loads give the same variable, so a value set through one call is seen by the saver and
// by later calls.
std::shared_ptr<IntVariable> Money() {
    return eng::Resources::Load<IntVariable>("Tolvane/Money");
}

// The manager is assigned before the saver's first step, so a test must finish its setup, such as
// turning automatic saving off, before it calls Step.
AutomaticSaveLoad& Place(Driver& driver, const std::string& name) {
    auto& saver = driver.Spawn<AutomaticSaveLoad>(name);
    saver._saveManager = Manager();
    return saver;
}

int SavedMoney(const Driver& driver) {
    auto file = eng::Json::parse(eng::Files::Read(driver.dataDir() + "/gamedata.json").value());
    for (const auto& entry : file["Saves"]["$rcontent"])
        if (entry["$k"] == "6f1c2a8e-money") return entry["$v"].get<int>();
    // No money entry in the file. The tests save positive amounts, so -1 can't be mistaken for one
    // of them.
    return -1;
}

}  // namespace

TEST(AutomaticSaveLoad, PauseWritesTheFileResumeDoesNot) {
    Driver driver;
    Place(driver, "Saver");
    driver.Step();
    const std::string path = driver.dataDir() + "/gamedata.json";
    Money()->SetRuntimeValue(30);
    driver.app().Pause(false);
    // Pause(false) is a resume, and it must not create the file.
    EXPECT_FALSE(fs::exists(path));
    driver.app().Pause(true);
    EXPECT_EQ(SavedMoney(driver), 30);
    Money()->SetRuntimeValue(31);
    driver.app().Pause(false);
    // The live value is 31 by now. Reading 30 shows that the resume left the file from the pause
    // untouched.
    EXPECT_EQ(SavedMoney(driver), 30);
}

TEST(AutomaticSaveLoad, QuitWritesTheFileAndTheNextLaunchRestoresIt) {
    Driver driver;
    Place(driver, "Saver");
    driver.Step();
    Money()->SetRuntimeValue(250);
    // Quits and launches again on the same data folder. The quit writes 250, and the saver placed
    // afterwards brings it back on its first step.
    driver.Restart();
    EXPECT_EQ(SavedMoney(driver), 250);
    Place(driver, "Saver");
    driver.Step();
    EXPECT_EQ(Money()->RuntimeValue(), 250);
}

TEST(AutomaticSaveLoad, WithoutAutomaticSavingNothingIsWritten) {
    Driver driver;
    Place(driver, "Saver")._saveAutomatically = false;
    driver.Step();
    driver.app().Pause(true);
    driver.Restart();
    EXPECT_FALSE(fs::exists(driver.dataDir() + "/gamedata.json"));
}

TEST(AutomaticSaveLoad, ASecondOneDestroysItselfWithoutRestoringOverLiveValues) {
    Driver driver;
    Place(driver, "Saver");
    driver.Step();
    Money()->SetRuntimeValue(70);
    // Set apart from the live 70, so that a second saver resetting the variable to its starting
    // value would be caught.
    Money()->_initialValue = 5;
    Place(driver, "Second Saver");
    driver.Step(2);
    EXPECT_EQ(Money()->RuntimeValue(), 70);
    EXPECT_EQ(driver.Find("Second Saver"), nullptr);
    ASSERT_NE(driver.Find("Saver"), nullptr);
    // The first saver must still work after the second has gone, so a pause still writes 70.
    driver.app().Pause(true);
    EXPECT_EQ(SavedMoney(driver), 70);
}

namespace {

struct Tool : TolvaneEngine::IDatabaseEntry {
    // Stays at -1 until a database assigns the position.
    int index = -1;
    int DatabaseIndex() const override { return index; }
    void SetDatabaseIndex(int i) override { index = i; }
};

}  // namespace

TEST(IndexLookup, FollowsTheSavedListAndSkipsIdsItCannotFind) {
    Driver driver;
    auto database = std::make_shared<TolvaneEngine::ObjectDatabase<Tool>>();
    // The empty slot in the middle keeps its number: the third object gets index 2, not 1, so
    // saved indexes stay tied to list positions.
    database->_objects = {std::make_shared<Tool>(), nullptr, std::make_shared<Tool>()};
    database->OnEnable();
    EXPECT_EQ(database->_objects[2]->DatabaseIndex(), 2);
    auto saved = std::make_shared<TolvaneEngine::UniqueIntListVariable>();
    saved->name = "OwnedTools";
    saved->_runtimeValue = {2};
    TolvaneEngine::IndexLookup<Tool> lookup;
    lookup._objectDatabase = database;
    lookup._savedIndex = saved;

    lookup.OnEnable();
    ASSERT_EQ(lookup.AvailableObjects().size(), 1u);
    EXPECT_EQ(lookup.AvailableObjects()[0], database->_objects[2]);

    // Index 0 and 2 are found. 1 is the empty slot, 7 lies past the end and -1 before the start,
    // so these three are skipped. The two objects keep the order of the saved list, and the lookup
    // updates without being enabled again.
    saved->SetRuntimeValue({0, 1, 7, -1, 2});
    ASSERT_EQ(lookup.AvailableObjects().size(), 2u);
    EXPECT_EQ(lookup.AvailableObjects()[0], database->_objects[0]);
    EXPECT_EQ(lookup.AvailableObjects()[1], database->_objects[2]);
    EXPECT_TRUE(driver.LogContains("no database entry at index 7"));
    EXPECT_TRUE(driver.LogContains("no database entry at index 1"));

    // Disabling empties the result and stops following the list, so the valid index 0 set
    // afterwards adds nothing.
    lookup.OnDisable();
    EXPECT_TRUE(lookup.AvailableObjects().empty());
    saved->SetRuntimeValue({0});
    EXPECT_TRUE(lookup.AvailableObjects().empty());
}
