#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ListenerList.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

using eng::testing::Driver;

TEST(ListenerList, AnInvokeRunsTheListenersItStartedWithEvenWhenOneRewiresTheList) {
    eng::ListenerList<int> list;
    std::vector<std::string> calls;
    list.AddListener([&](int n) {
        calls.push_back("rewire " + std::to_string(n));
        list.RemoveAllListeners();
        list.AddListener([&](int m) { calls.push_back("new " + std::to_string(m)); });
    });
    list.AddListener([&](int n) { calls.push_back("second " + std::to_string(n)); });

    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewire 1", "second 1"}));
    EXPECT_EQ(list.ListenerCount(), 1u);

    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"rewire 1", "second 1", "new 2"}));
}

TEST(ListenerList, AListenerThatReplacesItselfKeepsRunningSafely) {
    eng::ListenerList<> list;
    std::string seen;
    std::string captured = "still alive";
    list.AddListener([&list, &seen, captured] {
        list.RemoveAllListeners();  // drops this very function object from the list
        list.AddListener([] {});
        seen = captured;
    });
    list.Invoke();
    EXPECT_EQ(seen, "still alive");
}

TEST(Button, ClickRunsOnlyWhenNothingBlocksIt) {
    enum class Block {
        None,
        NotInteractable,
        Inactive,
        Disabled,
        GroupNotInteractable,
        GroupNotBlocking,
        DisabledGroup,
        Hidden
    };
    struct Case {
        const char* name;
        Block block;
        bool runs;
    } cases[] = {
        {"free", Block::None, true},
        {"button not interactable", Block::NotInteractable, false},
        {"parent inactive", Block::Inactive, false},
        {"button disabled", Block::Disabled, false},
        {"grandparent group not interactable", Block::GroupNotInteractable, false},
        {"grandparent group lets rays through", Block::GroupNotBlocking, false},
        {"disabled group is ignored", Block::DisabledGroup, true},
        {"transparent but blocking group", Block::Hidden, true},
    };
    for (const auto& c : cases) {
        Driver driver;
        auto& canvas = driver.Spawn("Canvas");
        auto& group = canvas.AddComponent<eng::CanvasGroup>();
        auto& panel = eng::GameObject::Create("Panel", &canvas.transform());
        auto& button = eng::GameObject::Create("Button", &panel.transform()).AddComponent<eng::Button>();
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });
        switch (c.block) {
            case Block::None:
                break;
            case Block::NotInteractable:
                button.interactable = false;
                break;
            case Block::Inactive:
                panel.SetActive(false);
                break;
            case Block::Disabled:
                button.SetEnabled(false);
                break;
            case Block::GroupNotInteractable:
                group.interactable = false;
                break;
            case Block::GroupNotBlocking:
                group.blocksRaycasts = false;
                break;
            case Block::DisabledGroup:
                group.interactable = false;
                group.SetEnabled(false);
                break;
            case Block::Hidden:
                group.alpha = 0;
                break;
        }
        EXPECT_EQ(button.Click(), c.runs) << c.name;
        EXPECT_EQ(clicks, c.runs ? 1 : 0) << c.name;
    }
}

TEST(Button, DriverPressesByPathAndSaysWhyAPressFailed) {
    Driver driver;
    auto& canvas = driver.Spawn("Canvas");
    auto& group = canvas.AddComponent<eng::CanvasGroup>();
    auto& popup = eng::GameObject::Create("Popup", &canvas.transform());
    auto& ok = eng::GameObject::Create("Button_Ok", &popup.transform()).AddComponent<eng::Button>();
    int clicks = 0;
    ok.onClick.AddListener([&] { ++clicks; });

    auto pressed = driver.PressButton("Canvas/Popup/Button_Ok");
    EXPECT_TRUE(pressed) << pressed.failure;
    EXPECT_EQ(clicks, 1);

    struct Case {
        const char* path;
        const char* failure;
    } failures[] = {
        {"Canvas/Popup/Button_Missing", "no object at 'Canvas/Popup/Button_Missing'"},
        {"Canvas/Popup", "'Canvas/Popup' has no Button"},
    };
    for (const auto& c : failures) {
        auto press = driver.PressButton(c.path);
        EXPECT_FALSE(press) << c.path;
        EXPECT_EQ(press.failure, c.failure);
    }

    group.blocksRaycasts = false;
    auto blocked = driver.PressButton("Canvas/Popup/Button_Ok");
    EXPECT_FALSE(blocked);
    EXPECT_EQ(blocked.failure, "a CanvasGroup at or above 'Canvas/Popup/Button_Ok' blocks input");
    EXPECT_EQ(clicks, 1);
}
