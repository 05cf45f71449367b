/*
 * Checks the slot layout of item piles and the ready-made tweens. The layout tests compare plain
 * calculations with worked values; the tween tests start an animation under a Driver, advance
 * simulated time and look at positions, scales and callbacks at chosen moments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/TolvaneEngine/Scripts/Helpers/TolvaneHelper.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Processors/RowColumnHeight.h"
#include "game/TolvaneEngine/Scripts/TweenFeedbacks/PunchScaleFeedback.h"

using eng::Vector3;
using eng::testing::Driver;
using TolvaneEngine::RowColumnHeight;
using TolvaneEngine::TolvaneHelper;
using TolvaneEngine::TweenHelper;

TEST(StackLayout, GetPointCentresEachLayerAndStacksLayersUp) {
    // Layout values are rows, columns, layers, layer height and spacing. In the 2 x 3 layout slot
    // 5 is column 2 of row 1, so x = 2 - 1 = 1 and z = 1 - 0.5 = 0.5, while slot 6 opens the
    // second layer at y = 0.5. Rows or columns below 1 count as 1, and slots beyond the capacity
    // still get a point.
    const struct {
        RowColumnHeight layout;
        int slot;
        Vector3 point;
    } cases[] = {
        {{2, 3, 2, 0.5f, 1}, 0, {-1, 0, -0.5f}},    {{2, 3, 2, 0.5f, 1}, 2, {1, 0, -0.5f}},
        {{2, 3, 2, 0.5f, 1}, 3, {-1, 0, 0.5f}},     {{2, 3, 2, 0.5f, 1}, 5, {1, 0, 0.5f}},
        {{2, 3, 2, 0.5f, 1}, 6, {-1, 0.5f, -0.5f}}, {{1, 1, 3, 0.25f, 1}, 4, {0, 1, 0}},
        {{0, 0, 3, 0.25f, 1}, 2, {0, 0.5f, 0}},     {{-2, 2, 1, 0.5f, 2}, 3, {1, 0.5f, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        Vector3 p = TolvaneHelper::GetPoint(c.slot, c.layout);
        EXPECT_FLOAT_EQ(p.x, c.point.x);
        EXPECT_FLOAT_EQ(p.y, c.point.y);
        EXPECT_FLOAT_EQ(p.z, c.point.z);
    }
}

TEST(StackLayout, CapacityCountsRowsAndColumnsAsAtLeastOneAndHeightAsAtLeastZero) {
    EXPECT_EQ((RowColumnHeight{2, 3, 2, 0, 0}).GetCapacity(), 12);
    EXPECT_EQ((RowColumnHeight{2, 3, 0, 0, 0}).GetCapacity(), 0);
    EXPECT_EQ((RowColumnHeight{0, 0, 3, 0, 0}).GetCapacity(), 3);
    // Without the lower limit on height this would come out as -4.
    EXPECT_EQ((RowColumnHeight{2, 2, -1, 0, 0}).GetCapacity(), 0);
}

TEST(TweenRecipes, SpendResourceNeverPassesTheRequirement) {
    // The count ends at the smaller of required and collected + mine, and the time is the full 2 s
    // times end / required: 50 of 100 takes 1 s, 20 of 100 takes 0.4 s.
    const struct {
        const char* name;
        int required, collected, mine;
        int end;
        float seconds;
    } cases[] = {
        {"pays all it has", 100, 20, 30, 50, 1.0f},
        {"stops exactly at the requirement", 100, 20, 500, 100, 2.0f},
        {"nothing to pay counts to where it stood", 100, 20, 0, 20, 0.4f},
        {"a requirement of 0 ends at once", 0, 7, 50, 7, 0},
        {"a negative requirement ends at once", -5, 7, 50, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        std::vector<int> seen;
        eng::Tween slot;
        TweenHelper::SpendResource(c.required, c.collected, c.mine, slot, 2.0f, eng::Ease::Linear,
                                   [&](int v) { seen.push_back(v); });
        // With a requirement of 0 or less no time is advanced, so the callback must already have
        // run when SpendResource returns.
        if (c.required > 0) {
            EXPECT_NEAR(slot.Duration(), c.seconds, 1e-4f);
            driver.Advance(c.seconds + 0.1f);
        }
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), c.end);
    }
}

TEST(TweenRecipes, MoveUiFliesToTheTargetThenHomeAndCallsBackAtOnePointThreeDurations) {
    Driver driver;
    auto& parent = driver.Spawn("Counter", Vector3(100, 0, 0));
    auto& icon = eng::GameObject::Create("Icon", &parent.transform());
    // Home is the parent's own position, not this starting offset: the icon has to end at local 0,
    // not at -50.
    icon.transform().SetLocalPosition({-50, -50, 0});
    icon.transform().SetLocalScale(Vector3(0));
    bool done = false;
    TweenHelper::MoveUI(icon.transform(), Vector3(10, 20, 0), 1.0f, [&] { done = true; });
    // The flight out takes 0.3 of the duration, and the way home takes the full duration after it.
    driver.Advance(0.3f);
    EXPECT_NEAR(icon.transform().position().x, 10, 1.5f);
    EXPECT_NEAR(icon.transform().localScale().x, 1, 0.05f);
    // Now at 1.25 s, just before the callback is due at 1.3 s; the next advance goes to 1.35 s.
    driver.Advance(0.95f);
    EXPECT_FALSE(done);
    driver.Advance(0.1f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(icon.transform().localPosition().x, 0, 1e-3f);
    EXPECT_NEAR(icon.transform().localScale().x, 0.5f, 1e-3f);
}

TEST(TweenRecipes, AFeedbackPlayedAgainSnapsThePreviousOneFirst) {
    Driver driver;
    auto& node = driver.Spawn("Node");
    TolvaneEngine::PunchScaleFeedback feedback;
    feedback._targetScale = Vector3(0.5f);
    // Five hits 0.1 s apart overlap. If a new punch started from a half-finished scale, the node
    // would not settle at 1 again.
    for (int hit = 0; hit < 5; ++hit) {
        feedback.Play(node.transform());
        driver.Advance(0.1f);
    }
    driver.Advance(1);
    EXPECT_NEAR(node.transform().localScale().x, 1, 1e-4f);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0);
}

TEST(TweenRecipes, DisappearSlowlyLeavesANearZeroScaleAndDeactivates) {
    Driver driver;
    auto& popup = driver.Spawn("Popup");
    TweenHelper::DisappearSlowly(popup.transform());
    driver.Advance(0.3f);
    EXPECT_FALSE(popup.activeSelf());
    // The scale stops just above zero, so it is tiny but not exactly 0 when the object is switched
    // off.
    EXPECT_GT(popup.transform().localScale().x, 0);
    EXPECT_LT(popup.transform().localScale().x, 1e-6f);
    TweenHelper::ShowSlowly(popup.transform(), Vector3(1), 0.5f);
    // Checked before time moves: the object has to be active from the start of the growth, not at
    // its end.
    EXPECT_TRUE(popup.activeSelf());
    driver.Advance(0.6f);
    EXPECT_NEAR(popup.transform().localScale().x, 1, 1e-4f);
}
