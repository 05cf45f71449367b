/*
 * Checks the pool that hands out pickables: it reuses idle objects oldest first, makes new ones
 * from its template when none wait, and resets what is given back. The pool is an asset while its
 * objects live in the scene, so it has to cope with queued objects that were destroyed or lost in
 * a scene change. The last test stands apart and follows a label that shows an IntVariable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Monitors/IntVariableMonitor.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

using eng::testing::Driver;
using TolvaneEngine::Pickable;
using TolvaneEngine::PickablePool;

namespace {

std::shared_ptr<PickablePool> LogPool(int maxSize) {
    auto pool = eng::Resources::Load<PickablePool>("Tolvane/Pools/LogPool");
    // Each caller sets the size, so no test depends on the one stored in the asset.
    pool->MaxSize = maxSize;
    return pool;
}

int Count(Driver& driver, std::string_view name) {
    (void)driver;
    int n = 0;
    // The true argument takes in inactive objects too, which idle ones are. Those already marked
    // for destruction are left out.
    for (auto* p : eng::FindObjectsOfType<Pickable>(true))
        if (p->gameObject().name() == name && !p->gameObject().IsDestroying()) ++n;
    return n;
}

}  // namespace

TEST(ObjectPool, TakingFromAnEmptyPoolMakesNewObjectsFromTheTemplate) {
    Driver driver;
    auto pool = LogPool(5);
    Pickable* a = pool->TakeFromPool();
    Pickable* b = pool->TakeFromPool();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->gameObject().name(), "Tolvane Log(Clone)");
    EXPECT_EQ(a->Definition(), pool->PickableDefinition());
    EXPECT_TRUE(a->gameObject().activeSelf());
}

TEST(ObjectPool, DoubleReleaseQueuesOnce) {
    Driver driver;
    auto pool = LogPool(5);
    Pickable* a = pool->TakeFromPool();
    a->ReleaseToPool();
    // The second release may only log. Were the object queued twice, two later takes would share
    // it and both holders would move it.
    a->ReleaseToPool();
    EXPECT_EQ(pool->IdleCount(), 1);
    EXPECT_TRUE(driver.LogContains("is back in LogPool already"));
    EXPECT_EQ(pool->TakeFromPool(), a);
    Pickable* fresh = pool->TakeFromPool();
    EXPECT_NE(fresh, a) << "the one object is not handed out twice";
}

TEST(ObjectPool, AtMostMaxSizeWaitIdle) {
    Driver driver;
    auto pool = LogPool(1);
    // MaxSize bounds the idle objects, not those in use: three can be out of a pool of size 1.
    std::vector<Pickable*> taken = {pool->TakeFromPool(), pool->TakeFromPool(), pool->TakeFromPool()};
    for (auto* p : taken) p->ReleaseToPool();
    EXPECT_EQ(pool->IdleCount(), 1);
    driver.Step();
    EXPECT_EQ(Count(driver, "Tolvane Log(Clone)"), 1) << "the two beyond MaxSize are destroyed";
}

TEST(ObjectPool, ObjectsComeBackOldestFirst) {
    Driver driver;
    auto big = LogPool(5);
    eng::Ref<Pickable> first = big->TakeFromPool(), second = big->TakeFromPool();
    // Released in the opposite order to the takes, so only the order of release can explain what
    // comes back first.
    second->ReleaseToPool();
    first->ReleaseToPool();
    EXPECT_EQ(big->TakeFromPool(), second.get()) << "the one queued first comes back first";
    EXPECT_EQ(big->TakeFromPool(), first.get());
}

TEST(ObjectPool, ReleaseUnparentsDeactivatesAndRestoresTheScale) {
    Driver driver;
    auto pool = LogPool(5);
    auto& holder = driver.Spawn("Holder");
    Pickable* item = pool->TakeFromPool();
    item->transform().SetParent(&holder.transform());
    item->transform().SetLocalScale(eng::Vector3(3));
    eng::Tween::Jump(item->transform(), eng::Vector3(5, 0, 5), 1, 1, 1);
    driver.Advance(0.5f);
    // The jump is unfinished here. If the release did not stop it, the further second below would
    // carry the item on from this point.
    const eng::Vector3 midway = item->transform().position();
    item->ReleaseToPool();
    EXPECT_EQ(item->transform().parent(), nullptr);
    EXPECT_FALSE(item->gameObject().activeSelf());
    driver.Advance(1);
    EXPECT_EQ(item->transform().position(), midway) << "its jump is killed, not completed";
    EXPECT_EQ(pool->TakeFromPool(), item);
    // Checked after the next take, when the scale matters to a user: the item went in at 3 and
    // comes out at 1.
    EXPECT_EQ(item->transform().localScale(), eng::Vector3(1));
}

TEST(ObjectPool, ATakeSkipsQueuedObjectsThatWereDestroyed) {
    Driver driver;
    auto pool = LogPool(5);
    Pickable* gone = pool->TakeFromPool();
    Pickable* kept = pool->TakeFromPool();
    gone->ReleaseToPool();
    kept->ReleaseToPool();
    // The destroyed object is at the head of the queue, so the take has to pass it to reach the
    // other one. After that nothing waits, and a new object is made.
    eng::Object::Destroy(gone->gameObject());
    driver.Step();
    EXPECT_EQ(pool->TakeFromPool(), kept);
    Pickable* fresh = pool->TakeFromPool();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kept);
}

TEST(ObjectPool, AfterASceneChangeTheFirstTakeMakesAFreshObject) {
    Driver driver;
    driver.LoadScene("Tolvane Sample");
    auto pool = LogPool(5);
    // A Ref rather than a plain pointer, because it is tested after the scene change has destroyed
    // the object.
    eng::Ref<Pickable> before = pool->TakeFromPool();
    before->ReleaseToPool();
    ASSERT_EQ(pool->IdleCount(), 1);
    driver.LoadScene("Tolvane Sample");
    driver.Step();
    EXPECT_FALSE(before);
    // A lost object must not count as idle: 1 before the change, 0 after it.
    EXPECT_EQ(pool->IdleCount(), 0);
    Pickable* after = pool->TakeFromPool();
    ASSERT_NE(after, nullptr);
    EXPECT_TRUE(after->gameObject().activeSelf());
    after->ReleaseToPool();
    EXPECT_EQ(pool->IdleCount(), 1);
}

TEST(ObjectPool, AnUnregisteredTemplateGivesNull) {
    Driver driver;
    auto pool = LogPool(5);
    // Nothing is idle at this point, so the take has to go to the template and cannot be served
    // from the queue.
    pool->Behaviour = "No Such Prefab";
    EXPECT_EQ(pool->TakeFromPool(), nullptr);
    EXPECT_TRUE(driver.LogContains("LogPool cannot make its template 'No Such Prefab'"));
}

TEST(IntVariableMonitor, ShowsTheVariableAndFollowsItsChanges) {
    Driver driver;
    auto money = eng::Resources::Load<TolvaneEngine::IntVariable>("Tolvane/Money");
    // Written straight to the field before the label exists, so the monitor has no change to hear
    // of and must read the value itself when it starts.
    money->_runtimeValue = -12;
    eng::Ref<eng::Text> text;
    driver.Build([&] {
        auto& label = driver.Spawn("Label");
        text = label.AddComponent<eng::Text>();
        auto& monitor = label.AddComponent<TolvaneEngine::IntVariableMonitor>();
        monitor._monitorVariable = money;
        monitor._monitorText = text;
    });
    driver.Step();
    EXPECT_EQ(text->text, "-12");
    money->SetRuntimeValue(250);
    // No step in between: the change itself updates the text.
    EXPECT_EQ(text->text, "250");
    // An inactive label must stop following, so it keeps 250 while the variable goes to 3.
    driver.Find("Label")->SetActive(false);
    money->SetRuntimeValue(3);
    EXPECT_EQ(text->text, "250");
}
