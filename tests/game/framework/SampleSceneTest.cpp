/*
 * Loads the sample scene and checks its wiring by object path: counter labels have to follow their
 * variables, and the player needs an inventory, a mover and a stacking point. A renamed object in
 * the scene therefore fails here even if the code is unchanged.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"

using eng::testing::Driver;
using TolvaneEngine::IntVariable;

TEST(SampleScene, LabelsShowMoneyAndEachItemKind) {
    Driver driver;
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    auto money = eng::Resources::Load<IntVariable>("Tolvane/Money");
    money->SetRuntimeValue(250);
    // A negative value has to reach the label as it is, not cut off at zero. The log counter is
    // left alone and shows its starting 0.
    eng::Resources::Load<IntVariable>("Tolvane/OreCount")->SetRuntimeValue(-2);
    const struct {
        const char* path;
        const char* text;
    } labels[] = {{"Canvas/MoneyCounter/Text", "250"},
                  {"Canvas/LogsCounter/Text", "0"},
                  {"Canvas/OresCounter/Text", "-2"}};
    for (const auto& l : labels) {
        SCOPED_TRACE(l.path);
        eng::GameObject* label = driver.Find(l.path);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetComponent<eng::Text>()->text, l.text);
    }
}

TEST(SampleScene, ThePlayerCarriesAnInventoryThatAsksItsMover) {
    Driver driver;
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    eng::GameObject* player = driver.Find("Player");
    ASSERT_NE(player, nullptr);
    auto* inventory = player->GetComponent<TolvaneEngine::InventoryManager>();
    auto* mover = player->GetComponent<TolvaneEngine::TolvaneMover>();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(mover, nullptr);
    // Compares the two answers instead of expecting a fixed one, so the check holds whatever state
    // the mover starts in.
    EXPECT_EQ(inventory->IsInteractable(), mover->IsInteractable());
    EXPECT_NE(driver.Find("Player/StackingPoint"), nullptr);
}
