#include <gtest/gtest.h>

#include <set>

#include "engine/testing/Driver.h"
#include "game/core/CameraTarget.h"
#include "game/core/Helpers.h"
#include "game/core/ShuffleListExtension.h"

TEST(Helpers, ToIsoRotatesFortyFiveDegreesAboutUp) {
    struct Case {
        eng::Vector3 in, out;
    } cases[] = {
        {{0, 0, 1}, {0.7071068f, 0, 0.7071068f}},
        {{1, 0, 0}, {0.7071068f, 0, -0.7071068f}},
        {{1, 0, 1}, {1.4142136f, 0, 0}},
        {{0, 5, 0}, {0, 5, 0}},
    };
    for (auto c : cases) {
        eng::Vector3 r = Helpers::ToIso(c.in);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(r[i], c.out[i], 1e-5) << "axis " << i;
    }
}

TEST(ShuffleListExtension, SeededShufflesRepeatAndCoverBothOrders) {
    std::vector<int> empty;
    ShuffleListExtension::Shuffle(empty);
    EXPECT_TRUE(empty.empty());

    ShuffleListExtension::Seed(7);
    std::vector<int> a{1, 2, 3, 4, 5};
    ShuffleListExtension::Shuffle(a);
    ShuffleListExtension::Seed(7);
    std::vector<int> b{1, 2, 3, 4, 5};
    ShuffleListExtension::Shuffle(b);
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::multiset<int>(a.begin(), a.end()), (std::multiset<int>{1, 2, 3, 4, 5}));

    int swapped = 0;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int> pair{0, 1};
        ShuffleListExtension::Shuffle(pair);
        swapped += pair[0] == 1;
    }
    EXPECT_GT(swapped, 400);
    EXPECT_LT(swapped, 600);
}

TEST(CameraTarget, ClosesATenthOfTheGapEachFrame) {
    eng::testing::Driver driver;
    auto& target = driver.Spawn("Target", {10, 0, 0});
    auto& follower = driver.Spawn<CameraTarget>("Camera");
    follower.target = target;
    driver.Step(1);
    EXPECT_NEAR(follower.transform().position().x, 1.0f, 1e-5);
    driver.Step(1, 0.5f);
    EXPECT_NEAR(follower.transform().position().x, 1.9f, 1e-5) << "per frame, whatever its length";
}
