#include "engine/core/ObjectPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/testing/Driver.h"

namespace {

// Numbered elements and a journal of every callback.
struct Journal {
    int next = 0;
    std::vector<std::string> calls;

    eng::ObjectPool<int> Pool(int defaultCapacity, int maxSize) {
        return eng::ObjectPool<int>(
            [this] {
                calls.push_back("create " + std::to_string(next));
                return next++;
            },
            [this](int& n) { calls.push_back("take " + std::to_string(n)); },
            [this](int& n) { calls.push_back("return " + std::to_string(n)); },
            [this](int& n) { calls.push_back("discard " + std::to_string(n)); }, defaultCapacity, maxSize);
    }
};

using Calls = std::vector<std::string>;

}  // namespace

TEST(ObjectPool, TakesTheLongestKeptElementAndCreatesOnlyWhenNoneIsKept) {
    Journal journal;
    auto pool = journal.Pool(5, 10);
    EXPECT_EQ(pool.CountAll(), 0) << "the default capacity creates nothing";
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Release(a);
    pool.Release(b);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), 2);
    EXPECT_EQ(journal.calls, (Calls{"create 0", "take 0", "create 1", "take 1", "return 0", "return 1",
                                    "take 0", "take 1", "create 2", "take 2"}));
    EXPECT_EQ(pool.CountAll(), 3);
    EXPECT_EQ(pool.CountActive(), 3);
    EXPECT_EQ(pool.CountInactive(), 0);
}

TEST(ObjectPool, KeepsAtMostItsMaximumAndDiscardsTheRest) {
    struct Case {
        int maxSize, taken, kept;
    } cases[] = {{2, 5, 2}, {10, 5, 5}, {0, 3, 0}};
    for (const auto& c : cases) {
        Journal journal;
        auto pool = journal.Pool(1, c.maxSize);
        std::vector<int> out;
        for (int i = 0; i < c.taken; ++i) out.push_back(pool.Get());
        for (int n : out) pool.Release(n);
        EXPECT_EQ(pool.CountInactive(), c.kept) << "at most " << c.maxSize;
        EXPECT_EQ(pool.CountAll(), c.kept) << "at most " << c.maxSize;
        const auto discards = std::ranges::count_if(
            journal.calls, [](const std::string& call) { return call.starts_with("discard"); });
        EXPECT_EQ(discards, c.taken - c.kept) << "at most " << c.maxSize;
        EXPECT_EQ(journal.calls.back(), c.kept < c.taken ? "discard " + std::to_string(c.taken - 1)
                                                         : "return " + std::to_string(c.taken - 1));
    }
}

TEST(ObjectPool, AnElementReturnedTwiceIsKeptOnce) {
    eng::testing::Driver driver;
    Journal journal;
    auto pool = journal.Pool(2, 10);
    const int a = pool.Get();
    pool.Release(a);
    pool.Release(a);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_TRUE(driver.LogContains("ObjectPool: an element was returned twice; kept once"));
    pool.Get();
    EXPECT_EQ(pool.Get(), 1) << "not the same element twice";
}

TEST(ObjectPool, ClearDiscardsEveryKeptElement) {
    Journal journal;
    auto pool = journal.Pool(2, 10);
    const int a = pool.Get();
    const int b = pool.Get();
    pool.Get();
    pool.Release(a);
    pool.Release(b);
    journal.calls.clear();
    pool.Clear();
    EXPECT_EQ(journal.calls, (Calls{"discard 0", "discard 1"}));
    EXPECT_EQ(pool.CountInactive(), 0);
    EXPECT_EQ(pool.CountAll(), 1) << "the one still out";
}

TEST(ObjectPool, AKeptObjectDestroyedMeanwhileIsNeverHandedOut) {
    eng::testing::Driver driver;
    int created = 0;
    eng::ObjectPool<eng::Ref<eng::GameObject>> pool(
        [&] {
            return eng::Ref<eng::GameObject>(&eng::GameObject::Create("Pooled " + std::to_string(created++)));
        },
        [](auto& object) { object->SetActive(true); }, [](auto& object) { object->SetActive(false); },
        [](auto& object) {
            if (object) eng::Object::Destroy(object.get());
        });
    auto first = pool.Get();
    auto second = pool.Get();
    pool.Release(first);
    pool.Release(second);
    eng::Object::Destroy(first.get());
    driver.Step();
    auto taken = pool.Get();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->name(), "Pooled 1");
    EXPECT_TRUE(taken->activeSelf());
    EXPECT_EQ(pool.CountAll(), 1);
}
