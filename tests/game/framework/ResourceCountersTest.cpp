/*
 * Checks how money and item counters change when income arrives and when something is spent.
 * Income goes through an animator that sends an icon to the counter and credits the amount on
 * arrival, or earlier if a scene change or a save comes first. Spending goes through
 * ResourceSpender, which debits at once and throws an item only on some payments. The counters are
 * shared assets loaded by path, so the tests that check a balance set its starting value first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Economy/FloatingImageResourceAnimator.h"
#include "game/TolvaneEngine/Scripts/Economy/FloatingTextResourceAnimator.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceSpender.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceTargetImage.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"
#include "game/TolvaneEngine/Scripts/Pools/AnimatedResourceEntityPool.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"
#include "game/TolvaneEngine/Scripts/Pools/TextPool.h"

using eng::testing::Driver;
using TolvaneEngine::FloatingImageResourceAnimator;
using TolvaneEngine::IntVariable;
using TolvaneEngine::PickableDefinition;
using TolvaneEngine::ResourceSpender;

namespace {

// Loads by path on every call. The tests set a value through one call and read it through another,
// so the calls must yield the same variable.
std::shared_ptr<IntVariable> Money() {
    return eng::Resources::Load<IntVariable>("Tolvane/Money");
}
std::shared_ptr<FloatingImageResourceAnimator> Animator() {
    return eng::Resources::Load<FloatingImageResourceAnimator>("Tolvane/Economy/MoneyAnimator");
}

// Counts active items only, so items resting in a pool are left out.
int Thrown() {
    int n = 0;
    for (auto* p : eng::FindObjectsOfType<TolvaneEngine::Pickable>(true))
        if (p->gameObject().activeSelf()) ++n;
    return n;
}

}  // namespace

TEST(ResourceCounters, IncomeIsCreditedWhenItsIconArrivesAndPunchesTheCounter) {
    Driver driver;
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    Money()->SetRuntimeValue(0);
    Animator()->Play({640, 360, 0}, 25);
    // Together with the next advance this places the arrival between 1.2 and 1.4 s after Play.
    driver.Advance(1.2f);
    EXPECT_EQ(Money()->RuntimeValue(), 0) << "nothing until the icon lands";
    driver.Advance(0.2f);
    EXPECT_EQ(Money()->RuntimeValue(), 25);
    // The icon is back in its pool once the amount is credited.
    EXPECT_EQ(Animator()->animatedResourceEntityPool->IdleCount(), 1);
    eng::GameObject* icon = driver.Find("Canvas/MoneyCounter/Icon");
    ASSERT_NE(icon, nullptr);
    float widest = 0;
    // Keeps the largest deviation over 20 frames, since the scale may swing to either side of 1
    // and a single frame could catch it near 1.
    for (int frame = 0; frame < 20; ++frame) {
        driver.Step();
        widest = std::max(widest, std::abs(icon->transform().localScale().x - 1));
    }
    EXPECT_GT(widest, 0.1f) << "the counter punches";
    // The punch has to be over within those 20 frames and leave the scale at exactly 1.
    EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1);
    EXPECT_EQ(Money()->RuntimeValue(), 25);
}

TEST(ResourceCounters, IncomeInFlightSurvivesSceneChange) {
    Driver driver;
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    Money()->SetRuntimeValue(10);
    Animator()->Play({640, 360, 0}, 25);
    // The icon is still on its way at 0.5 s, so the balance has not changed yet.
    driver.Advance(0.5f);
    EXPECT_EQ(Money()->RuntimeValue(), 10);
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    // The scene change credits the 25 without waiting for the icon: 10 + 25 = 35.
    EXPECT_EQ(Money()->RuntimeValue(), 35);
    // Runs past the time the icon would have landed, to show that the amount is not added twice.
    driver.Advance(2);
    EXPECT_EQ(Money()->RuntimeValue(), 35);
}

TEST(ResourceCounters, IncomeInFlightIsCreditedBeforeASaveAndOnlyOnce) {
    Driver driver;
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    auto manager = eng::Resources::Load<TolvaneEngine::SaveManager>("Tolvane/SaveManager");
    Money()->SetRuntimeValue(0);
    Animator()->Play({640, 360, 0}, 25);
    driver.Advance(0.5f);
    // Saving in mid-flight has to credit the pending amount first, or the file would hold 0
    // instead of 25.
    manager->SaveAll();
    auto file = eng::Json::parse(eng::Files::Read(driver.dataDir() + "/gamedata.json").value());
    // Saved values are a list of pairs with the variable's id under "$k" and its value under "$v".
    for (const auto& entry : file["Saves"]["$rcontent"])
        if (entry["$k"] == "6f1c2a8e-money") {
            EXPECT_EQ(entry["$v"], 25);
        }
    driver.Advance(2);
    EXPECT_EQ(Money()->RuntimeValue(), 25);
}

TEST(ResourceCounters, WithoutACounterImageIncomeIsCreditedAtOnce) {
    // No scene is loaded, so there is no counter for an icon to fly to, and 4 + 6 is due without
    // advancing time.
    Driver driver;
    Money()->SetRuntimeValue(4);
    Animator()->Play({100, 100, 0}, 6);
    EXPECT_EQ(Money()->RuntimeValue(), 10);
}

TEST(ResourceCounters, SpendThrowsAnItemEveryFortyOneMinusRatePayments) {
    // One item is thrown every 41 - rate payments, with the rate held between 0 and 40. Rate 38
    // throws on every third payment, so 9 payments throw 3 and 2 throw none. Rate 55 counts as 40
    // and throws each time; rate -3 counts as 0 and throws on payment 41, not 44.
    const struct {
        int rate;
        int payments;
        int thrown;
    } cases[] = {{38, 9, 3}, {38, 2, 0}, {0, 40, 0}, {0, 41, 1}, {40, 5, 5}, {55, 5, 5}, {-3, 41, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rate);
        // A fresh driver and spender per case, so payments of one case do not count toward the
        // next throw of another.
        Driver driver;
        auto coin = eng::Resources::Load<PickableDefinition>("Tolvane/Pickables/Coin");
        Money()->SetRuntimeValue(1000);
        ResourceSpender* spender = nullptr;
        driver.Build([&] {
            spender = &driver.Spawn<ResourceSpender>("Spender");
            spender->_spendablePickables = {coin->Pool};
            spender->_visualFeedbackSpawnRate = c.rate;
        });
        auto& target = driver.Spawn("Target", {3, 0, 0});
        // No time passes between the payments, so the thrown items are still in flight when they
        // are counted.
        for (int i = 0; i < c.payments; ++i) spender->Spend(coin, 1, target.transform());
        EXPECT_EQ(Thrown(), c.thrown);
        // Every payment debits 1, whether or not it throws an item.
        EXPECT_EQ(Money()->RuntimeValue(), 1000 - c.payments);
        driver.Advance(1);
        EXPECT_EQ(Thrown(), 0) << "thrown items go back to their pool on landing";
    }
}

TEST(ResourceCounters, SpendRefusesNegativeAmountsAndNeverGoesBelowZero) {
    Driver driver;
    auto coin = eng::Resources::Load<PickableDefinition>("Tolvane/Pickables/Coin");
    auto& spender = driver.Spawn<ResourceSpender>("Spender");
    auto& target = driver.Spawn("Target");
    Money()->SetRuntimeValue(10);
    std::vector<int> seen;
    // Subscribed after the balance is set, so the first value seen comes from a Spend call.
    Money()->ValueChanged += [&](int v) { seen.push_back(v); };
    EXPECT_EQ(spender.Spend(coin, -5, target.transform()), 0);
    EXPECT_TRUE(driver.LogContains("cannot spend a negative amount -5"));
    EXPECT_EQ(spender.Spend(coin, 0, target.transform()), 0);
    EXPECT_EQ(spender.Spend(coin, 30, target.transform()), 10);
    EXPECT_EQ(spender.Spend(coin, 30, target.transform()), 0);
    // The refused -5 raises no event. Spending 0 reports the unchanged 10, the first 30 takes the
    // 10 that is left, and the second takes nothing but still reports 0.
    EXPECT_EQ(seen, (std::vector<int>{10, 0, 0}));
}

TEST(ResourceCounters, ADefinitionWithoutAPoolHereStillDebits) {
    Driver driver;
    auto coin = eng::Resources::Load<PickableDefinition>("Tolvane/Pickables/Coin");
    auto log = eng::Resources::Load<PickableDefinition>("Tolvane/Pickables/Log");
    ResourceSpender* spender = nullptr;
    driver.Build([&] {
        spender = &driver.Spawn<ResourceSpender>("Spender");
        spender->_spendablePickables = {coin->Pool};
        // Rate 40 throws on every payment, so only the missing pool can be the reason that nothing
        // is thrown.
        spender->_visualFeedbackSpawnRate = 40;
    });
    auto& target = driver.Spawn("Target");
    log->Variable->SetRuntimeValue(5);
    EXPECT_EQ(spender->Spend(log, 2, target.transform()), 2);
    // The debit goes to the variable of the definition that was passed in: 5 - 2 = 3.
    EXPECT_EQ(log->Variable->RuntimeValue(), 3);
    EXPECT_TRUE(driver.LogContains("has no pool here; nothing is thrown"));
}

TEST(ResourceCounters, AFloatingNumberRisesAndGoesBackToItsPool) {
    Driver driver;
    auto animator =
        eng::Resources::Load<TolvaneEngine::FloatingTextResourceAnimator>("Tolvane/Economy/IncomeText");
    auto& start = driver.Spawn("Seller", {2, 0, 2});
    auto& camera = driver.Spawn("Camera", {-10, 14, -10});
    animator->Play(start.transform(), camera.transform(), 7);
    auto* label = eng::FindObjectOfType<eng::FloatingText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "7");
    // The seller stands at height 0, so the number starts 1 above it and rises by 1.5 to 2.5.
    EXPECT_FLOAT_EQ(label->transform().position().y, 1);
    driver.Advance(1.1f);
    EXPECT_FLOAT_EQ(label->transform().position().y, 2.5f);
    // The label is deactivated and kept by the pool, not destroyed, so the pointer can still be
    // read here.
    EXPECT_FALSE(label->gameObject().activeSelf());
    EXPECT_EQ(animator->TextPool->IdleCount(), 1);
}
