#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

using eng::GameObject;
using eng::RectTransform;
using eng::Vector2;
using eng::testing::Driver;

namespace {

RectTransform& TopAnchored(GameObject& object, Vector2 size) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1};
    rect.sizeDelta = size;
    return rect;
}

// Five rows of 100 in a view 250 high: the view's top edge is at y 600 on screen.
struct List {
    explicit List(Driver& driver) {
        driver.Spawn<eng::EventSystem>("EventSystem");
        GameObject& canvas = driver.Spawn("Canvas");
        canvas.AddComponent<eng::Canvas>();
        GameObject& viewObject = GameObject::Create("View", &canvas.transform());
        auto& viewRect = viewObject.AddComponent<RectTransform>();
        viewRect.anchorMin = viewRect.anchorMax = viewRect.pivot = {0, 0};
        viewRect.anchoredPosition = {100, 350};
        viewRect.sizeDelta = {200, 250};
        view = &viewObject.AddComponent<eng::ScrollRect>();
        GameObject& contentObject = GameObject::Create("Content", &viewObject.transform());
        content = &TopAnchored(contentObject, {200, 500});
        contentObject.AddComponent<eng::VerticalLayoutGroup>();
        view->content = content;
        for (int i = 0; i < 5; ++i) rows.push_back(&GameObject::Create("Row", &contentObject.transform()));
        for (GameObject* row : rows) TopAnchored(*row, {200, 100});
    }

    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (GameObject* row : rows) {
            auto* group = row->GetComponent<eng::CanvasGroup>();
            shown.push_back(group && group->alpha == 1 && group->blocksRaycasts);
        }
        return shown;
    }

    eng::ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    std::vector<GameObject*> rows;
};

}  // namespace

TEST(ScrollRect, DragsTheContentWithinItsHeightAndShowsOnlyTheRowsWhollyInView) {
    Driver driver;
    List list(driver);
    driver.Step(2);
    EXPECT_FLOAT_EQ(list.view->MaxScroll(), 250);
    EXPECT_EQ(list.Shown(), (std::vector<bool>{true, true, false, false, false}));

    driver.Drag({200, 400}, {200, 500}, 4);  // up by 100
    driver.Step();
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 100);
    EXPECT_EQ(list.Shown(), (std::vector<bool>{false, true, true, false, false}));

    driver.Drag({200, 400}, {200, 700}, 4);  // past the end
    driver.Step();
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 250);
    EXPECT_EQ(list.Shown(), (std::vector<bool>{false, false, false, true, true}));

    driver.Drag({200, 500}, {200, 100}, 4);  // back past the start
    driver.Step();
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0);

    list.content->sizeDelta.y = 100;  // fewer rows than the view holds
    list.content->anchoredPosition.y = 40;
    driver.Step();
    EXPECT_FLOAT_EQ(list.view->MaxScroll(), 0);
    EXPECT_FLOAT_EQ(list.content->anchoredPosition.y, 0);
}
