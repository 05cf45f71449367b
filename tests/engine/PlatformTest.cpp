#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/core/Event.h"
#include "engine/core/Mathf.h"
#include "engine/core/RandomGenerator.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"

using eng::testing::Driver;

TEST(Mathf, RoundToIntSendsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    } cases[] = {{0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},
                 {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7.0f, 7}};
    for (auto c : cases) EXPECT_EQ(eng::Mathf::RoundToInt(c.value), c.expected) << c.value;
}

TEST(Random, RangesAndRepeatableState) {
    eng::RandomGenerator a(42), b(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int n = a.Range(0, 5);
        EXPECT_EQ(n, b.Range(0, 5));
        seen.insert(n);
        float f = a.Range(1.0f, 2.0f);
        b.Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4})) << "upper bound excluded";
    EXPECT_EQ(a.Range(3, 3), 3);

    auto saved = a.state();
    int next = a.Range(0, 1000000);
    a.SetState(saved);
    EXPECT_EQ(a.Range(0, 1000000), next);
}

TEST(Event, ListenersAddRemoveAndRemovalWhileRaising) {
    eng::Event<int> event;
    int sum = 0;
    eng::Event<int>::Handle second = 0;
    event += [&](int v) {
        sum += v;
        event -= second;
    };
    second = event += [&](int v) { sum += 100 * v; };
    event.Invoke(1);
    EXPECT_EQ(sum, 1) << "removed during the raise, so not called";
    EXPECT_EQ(event.ListenerCount(), 1u);

    eng::Event<> growing;
    int calls = 0;
    growing += [&] {
        ++calls;
        for (int i = 0; i < 64; ++i) growing += [&] { ++calls; };
    };
    growing.Invoke();
    EXPECT_EQ(calls, 1) << "listeners added while raising wait for the next raise";
    EXPECT_EQ(growing.ListenerCount(), 65u);
}

TEST(Resources, PathsStayInsideTheResourceFolder) {
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {{"Manager/PlayerData", true},
                 {"RequestKing/Req 1", true},
                 {"../secret", false},
                 {"RequestKing/../../etc", false},
                 {"/etc/passwd", false},
                 {"", false},
                 {"a//b", false},
                 {"a/./b", false},
                 {"a\\b", false}};
    for (auto c : cases) EXPECT_EQ(eng::Resources::IsSafePath(c.path), c.safe) << c.path;
}

namespace {
struct Sample {
    std::string name;
    int power = 0;
};
void from_json(const eng::Json& j, Sample& s) {
    s.power = j.value("power", 0);
}
}  // namespace

TEST(Resources, LoadsOnceSharedAndByFolderInNameOrder) {
    Driver driver;
    std::string root = driver.dataDir() + "/res";
    std::filesystem::create_directories(root + "/Tools");
    std::ofstream(root + "/Tools/b.json") << R"({"power": 2})";
    std::ofstream(root + "/Tools/a.json") << R"({"power": 1})";
    std::ofstream(root + "/Tools/broken.json") << R"({"power": )";
    std::string oldRoot = eng::Resources::Root();
    eng::Resources::SetRoot(root);

    auto a = eng::Resources::Load<Sample>("Tools/a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "a");
    a->power = 9;
    EXPECT_EQ(eng::Resources::Load<Sample>("Tools/a")->power, 9) << "one shared instance";

    auto all = eng::Resources::LoadAll<Sample>("Tools");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->name, "a");
    EXPECT_EQ(all[1]->name, "b");
    EXPECT_TRUE(driver.LogContains("asset 'Tools/broken' is not valid JSON"));
    EXPECT_EQ(eng::Resources::Load<Sample>("Tools/missing"), nullptr);
    EXPECT_EQ(eng::Resources::Load<Sample>("../res/Tools/a"), nullptr);
    EXPECT_TRUE(driver.LogContains("asset path refused"));
    eng::Resources::SetRoot(oldRoot);
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemporary) {
    Driver driver;
    std::string path = eng::DataDir::File("save.json");
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "first"));
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "second"));
    EXPECT_EQ(eng::Files::Read(path).value(), "second");
    int entries = 0;
    for (auto& e : std::filesystem::directory_iterator(driver.dataDir())) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);

    EXPECT_FALSE(eng::Files::WriteAtomic(driver.dataDir() + "/save.json/inside", "x"));
    EXPECT_EQ(eng::Files::Read(path).value(), "second") << "a failed write leaves the old file whole";

    auto aside = eng::Files::MoveAside(path, "corrupt");
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, path + ".corrupt");
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "third"));
    EXPECT_EQ(eng::Files::MoveAside(path, "corrupt").value(), path + ".corrupt-2") << "never overwrites";
}
