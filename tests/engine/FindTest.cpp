#include <gtest/gtest.h>

#include "engine/assets/Prefabs.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"

using eng::testing::Driver;

namespace {

class Base : public eng::Component {};
class Derived : public Base {};
class Marker : public eng::Component {
public:
    int value = 0;
};

}  // namespace

TEST(Find, ByTypeIncludesDerivedAndSkipsInactive) {
    Driver driver;
    auto& hidden = driver.Spawn<Derived>("Hidden");
    hidden.gameObject().SetActive(false);
    EXPECT_EQ(eng::FindObjectOfType<Base>(), nullptr);
    EXPECT_EQ(eng::FindObjectOfType<Base>(true), &hidden);

    auto& shown = driver.Spawn<Derived>("Shown");
    EXPECT_EQ(eng::FindObjectOfType<Base>(), &shown);
    EXPECT_EQ(eng::FindObjectOfType<Derived>(), &shown);
    EXPECT_EQ(eng::FindObjectsOfType<Base>(true).size(), 2u);
    EXPECT_EQ(eng::FindObjectOfType<Marker>(), nullptr);
}

TEST(Find, ByTagAndChildPath) {
    Driver driver;
    auto& player = driver.Spawn("Player");
    player.SetTag("Player");
    auto& hand = eng::GameObject::Create("Hand", &player.transform());
    auto& tip = eng::GameObject::Create("Tip", &hand.transform());

    EXPECT_EQ(eng::GameObject::FindWithTag("Player"), &player);
    EXPECT_EQ(eng::GameObject::FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(player.transform().Find("Hand/Tip"), &tip.transform());
    EXPECT_EQ(player.transform().Find("Hand/Nope"), nullptr);
    EXPECT_EQ(driver.Find("Player/Hand/Tip"), &tip);

    player.SetTag("Untagged");
    EXPECT_EQ(eng::GameObject::FindWithTag("Player"), nullptr);
}

TEST(Find, TransformsComposeThroughParents) {
    Driver driver;
    auto& parent = driver.Spawn("Parent", {10, 0, 0});
    parent.transform().SetLocalScale(eng::Vector3(2));
    parent.transform().SetLocalEulerAngles({0, 90, 0});
    auto& child = eng::GameObject::Create("Child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 1});
    eng::Vector3 p = child.transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);

    parent.transform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.transform().position().x, 2, 1e-4) << "a moved parent carries its child";

    child.transform().SetParent(nullptr);
    EXPECT_NEAR(child.transform().position().x, 2, 1e-4) << "re-parenting keeps the world pose";
    EXPECT_NEAR(child.transform().localScale().x, 2, 1e-4);
}

TEST(Find, PrefabsAwakeAfterTheirFactory) {
    Driver driver;
    eng::Prefabs::Register("Crate", [](eng::GameObject& root) {
        root.AddComponent<Marker>().value = 7;
        eng::GameObject::Create("Lid", &root.transform());
    });
    eng::GameObject* crate = eng::Instantiate("Crate", eng::Vector3(1, 2, 3));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->name(), "Crate(Clone)");
    EXPECT_EQ(crate->GetComponent<Marker>()->value, 7);
    EXPECT_NE(crate->transform().Find("Lid"), nullptr);
    EXPECT_EQ(crate->transform().position(), eng::Vector3(1, 2, 3));
    EXPECT_EQ(eng::Instantiate("NoSuchPrefab"), nullptr);
    EXPECT_TRUE(driver.LogContains("no prefab named 'NoSuchPrefab'"));
}
