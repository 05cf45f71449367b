#include <gtest/gtest.h>

#include "engine/assets/GameObjectList.h"
#include "engine/testing/Driver.h"

using eng::GameObject;
using eng::GameObjectList;
using eng::Ref;
using eng::testing::Driver;

TEST(GameObjectList, AddOnceKeepsEachObjectOnceAndShedsDestroyedEntries) {
    Driver driver;
    GameObjectList list;
    GameObject& kept = driver.Spawn("Kept");
    GameObject& doomed = driver.Spawn("Doomed");
    list.Add(&doomed);
    list.AddOnce(&kept);
    list.AddOnce(&kept);
    EXPECT_EQ(list.Count(), 2u) << "a second AddOnce lists nothing";
    eng::Object::Destroy(doomed);
    driver.Step();
    ASSERT_EQ(list.Count(), 2u) << "a destroyed entry stays until something sheds it";
    GameObject& other = driver.Spawn("Other");
    list.AddOnce(&other);
    ASSERT_EQ(list.Count(), 2u);
    EXPECT_EQ(list.items[0].get(), &kept);
    EXPECT_EQ(list.items[1].get(), &other);
    list.AddOnce(nullptr);
    EXPECT_EQ(list.Count(), 2u) << "nothing to list";

    GameObject& later = driver.Spawn("Later");
    list.Add(&later);
    eng::Object::Destroy(later);
    driver.Step();
    list.RemoveDestroyed();
    EXPECT_EQ(list.Count(), 2u);
}
