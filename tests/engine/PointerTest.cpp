/*
 * Checks that RectTransforms resolve to the right screen rectangles, that a vertical layout stacks
 * its children, and that pointer input reaches the right widget. The layout tests build a small
 * tree under a canvas and read rectangles straight from it; the stacking test has to run a frame
 * first. In the routing tests a Driver injects presses, drags and releases, the active EventSystem
 * picks a receiver, and Recorder components append what they get to the shared `received` list.
 * Log() turns that list into short lines to compare. Since the list outlives a single test,
 * whoever reads it has to clear it before sending input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

using eng::GameObject;
using eng::PointerEventData;
using eng::Rect;
using eng::RectTransform;
using eng::Vector2;
using eng::testing::Driver;

namespace {

// The widget's name and the event data are held by value, so an entry stays readable after the
// handler call has returned.
struct Received {
    std::string widget;
    std::string event;
    PointerEventData data;
};
// Shared by the Recorders of all tests in this file, in order of arrival. Routing tests clear it
// themselves or through the PointerRouting fixture; without that, events of an earlier test would
// show up in Log().
std::vector<Received> received;

// A widget that records every pointer event it gets.
class Recorder : public eng::Component,
                 public eng::IPointerDownHandler,
                 public eng::IPointerUpHandler,
                 public eng::IDragHandler,
                 public eng::IPointerClickHandler {
public:
    void OnPointerDown(const PointerEventData& data) override { Record("down", data); }
    void OnPointerUp(const PointerEventData& data) override { Record("up", data); }
    void OnDrag(const PointerEventData& data) override { Record("drag", data); }
    void OnPointerClick(const PointerEventData& data) override { Record("click", data); }

private:
    void Record(std::string event, const PointerEventData& data) {
        // Takes the name from the object that holds this Recorder, not from the widget that was
        // hit. When a child image passes a press up to its handler, the log therefore shows the
        // handler's name.
        received.push_back({gameObject().name(), std::move(event), data});
    }
};

// Reduces each entry to "widget event", for example "Stick down", so one comparison checks both
// receivers and order. It leaves `received` untouched, and tests can still index into it for
// positions and deltas.
std::vector<std::string> Log() {
    std::vector<std::string> lines;
    for (const auto& r : received) lines.push_back(r.widget + " " + r.event);
    return lines;
}

GameObject& MakeCanvas(Driver& driver, std::string name, int sortingOrder = 0) {
    GameObject& canvas = driver.Spawn(std::move(name));
    canvas.AddComponent<eng::Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

// A widget whose lower-left corner sits at `rect.position` inside its parent.
GameObject& Widget(GameObject& parent, std::string name, Rect rect) {
    // The parent is given at creation, so the new object becomes its last child and lies above
    // siblings made before it.
    GameObject& object = GameObject::Create(std::move(name), &parent.transform());
    auto& layout = object.AddComponent<RectTransform>();
    // With both anchors on the same point nothing stretches, so sizeDelta is the size itself. With
    // anchors and pivot all at 0, anchoredPosition is the distance between the parent's lower-left
    // corner and the widget's own.
    layout.anchorMin = layout.anchorMax = layout.pivot = Vector2(0.0f);
    layout.anchoredPosition = rect.position;
    layout.sizeDelta = rect.size;
    return object;
}

// No Image is added: a Recorder on a RectTransform is enough for the pointer to hit it.
GameObject& Handler(GameObject& parent, std::string name, Rect rect) {
    GameObject& object = Widget(parent, std::move(name), rect);
    object.AddComponent<Recorder>();
    return object;
}

// The canvas's rectangle at the Driver's default screen size, and also the reference resolution at
// which the interface scale is 1.
const Rect kFull{{0, 0}, {1280, 720}};

}  // namespace

TEST(RectTransform, AnchorsPivotAndSizeGiveTheScreenRect) {
    // Screen sizes other than 1280x720 scale the layout by the smaller of the width and height
    // ratios. For 640x480 those are 0.5 and 0.67, so 0.5 is used: a 100 pixel square becomes 50,
    // its margin of 10 becomes 5, and its left edge lands at 640 - 5 - 50 = 585.
    struct Case {
        const char* name;
        // Size is the span between the anchors plus sizeDelta. Stretched over 1280x720 with a
        // sizeDelta of -20, a widget measures 1260x700, and its central pivot leaves 10 pixels on
        // every side. The pivot then decides which point of the rectangle sits at anchor plus
        // anchoredPosition: for the upper-right case that is (1270, 710), so the lower-left corner
        // is (1170, 670).
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vector2 screen;
        Rect expected;
    } cases[] = {
        {"centred by default",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         {1280, 720},
         {{590, 310}, {100, 100}}},
        {"lower-left corner",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {200, 50},
         {1280, 720},
         {{10, 20}, {200, 50}}},
        {"upper-right corner, pivot on it",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 40},
         {1280, 720},
         {{1170, 670}, {100, 40}}},
        {"stretched with a margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         {1280, 720},
         {{10, 10}, {1260, 700}}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, {1280, 720}, {{0, 640}, {1280, 80}}},
        {"pivot off centre moves the rect, not the point",
         {.5f, .5f},
         {.5f, .5f},
         {0, 1},
         {0, 0},
         {100, 100},
         {1280, 720},
         {{640, 260}, {100, 100}}},
        {"double resolution scales positions and sizes",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 0},
         {100, 100},
         {2560, 1440},
         {{1200, 620}, {200, 200}}},
        {"wider screen keeps the height's scale",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {1920, 720},
         {{0, 0}, {1920, 720}}},
        {"smaller screen fits the reference inside",
         {1, 0},
         {1, 0},
         {1, 0},
         {-10, 10},
         {100, 100},
         {640, 480},
         {{585, 5}, {50, 50}}},
    };
    for (const Case& c : cases) {
        // A fresh Driver per case, so neither the screen size nor the canvas of one case carries
        // over to the next.
        Driver driver;
        driver.SetScreenSize(static_cast<int>(c.screen.x), static_cast<int>(c.screen.y));
        GameObject& canvas = MakeCanvas(driver, "Canvas");
        auto& rect = GameObject::Create("Widget", &canvas.transform()).AddComponent<RectTransform>();
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        // Read without stepping a frame: the rectangle follows from the current fields at the time
        // of the call.
        Rect got = rect.GetScreenRect();
        EXPECT_EQ(got.position, c.expected.position) << c.name;
        EXPECT_EQ(got.size, c.expected.size) << c.name;
    }
}

// Builds Canvas > Panel > Corner > Plain > Filler, where Plain has no RectTransform. Plain reports
// Corner's rectangle, and Filler stretches over that same rectangle as if Plain were not between
// them.
TEST(RectTransform, LayoutResolvesThroughParentsAndPlainObjectsTakeTheirParentsRect) {
    Driver driver;
    GameObject& canvas = MakeCanvas(driver, "Canvas");
    GameObject& panel = Widget(canvas, "Panel", {{100, 100}, {400, 200}});
    GameObject& corner = GameObject::Create("Corner", &panel.transform());
    auto& cornerRect = corner.AddComponent<RectTransform>();
    // Anchored to the panel's lower-right corner at (100 + 400, 100) = (500, 100). The pivot is
    // that same corner, so a width of 50 puts the left edge at 450.
    cornerRect.anchorMin = cornerRect.anchorMax = cornerRect.pivot = {1, 0};
    cornerRect.sizeDelta = {50, 50};
    GameObject& plain = GameObject::Create("Plain", &corner.transform());
    GameObject& filler = GameObject::Create("Filler", &plain.transform());
    auto& fillerRect = filler.AddComponent<RectTransform>();
    fillerRect.anchorMin = {0, 0};
    fillerRect.anchorMax = {1, 1};
    fillerRect.sizeDelta = {0, 0};

    const Rect cornerOnScreen{{450, 100}, {50, 50}};
    EXPECT_EQ(cornerRect.GetScreenRect(), cornerOnScreen);
    EXPECT_EQ(RectTransform::ScreenRectOf(plain), cornerOnScreen);
    EXPECT_EQ(fillerRect.GetScreenRect(), cornerOnScreen);
    EXPECT_EQ(RectTransform::ScreenRectOf(canvas), kFull);

    // The panel shifts by (-100, -100), and the filler three levels further down goes from (450,
    // 100) to (350, 0) with no frame in between. A cached rectangle would fail here.
    panel.GetComponent<RectTransform>()->anchoredPosition = {0, 0};
    EXPECT_EQ(fillerRect.GetScreenRect(), (Rect{{350, 0}, {50, 50}})) << "moving a parent moves its subtree";
}

// The rectangle is half open: it spans x from 10 up to but not including 210, and y from 20 up to
// but not including 70. Two widgets that share an edge therefore never both claim a point on it.
TEST(RectTransform, ContainsIncludesTheLowerLeftEdgesOnly) {
    Driver driver;
    GameObject& canvas = MakeCanvas(driver, "Canvas");
    auto& rect = *Widget(canvas, "Widget", {{10, 20}, {200, 50}}).GetComponent<RectTransform>();
    struct Case {
        Vector2 point;
        bool inside;
    } cases[] = {{{10, 20}, true},   {{209.9f, 69.9f}, true}, {{210, 40}, false},
                 {{100, 70}, false}, {{9.9f, 40}, false},     {{100, 19.9f}, false}};
    for (auto [point, inside] : cases)
        EXPECT_EQ(rect.ContainsScreenPoint(point), inside) << point.x << ", " << point.y;
}

TEST(RectTransform, SettingTheScreenPositionPutsThePivotThereInReferencePixels) {
    Driver driver;
    driver.SetScreenSize(2560, 1440);
    GameObject& canvas = MakeCanvas(driver, "Canvas");
    GameObject& panel = Widget(canvas, "Panel", {{100, 100}, {400, 200}});
    auto& knob = GameObject::Create("Knob", &panel.transform()).AddComponent<RectTransform>();

    // The knob keeps its default central anchors. Its target lies (400, 300) screen pixels from
    // the panel's centre, which at scale 2 is an anchoredPosition of (200, 150).
    knob.SetScreenPosition({1000, 700});
    EXPECT_EQ(knob.screenPosition(), Vector2(1000, 700));
    EXPECT_EQ(knob.GetScreenRect().center(), Vector2(1000, 700));
    // The panel's centre is at (200 + 400, 200 + 200) screen pixels; the scale is 2.
    EXPECT_EQ(knob.anchoredPosition, Vector2(200, 150));
}

TEST(VerticalLayoutGroup, StacksItsActiveChildrenInSiblingOrderOnceTheFrameHasRun) {
    Driver driver;
    GameObject& canvas = MakeCanvas(driver, "Canvas");
    GameObject& list = Widget(canvas, "List", {{100, 100}, {200, 400}});
    auto& layout = list.AddComponent<eng::VerticalLayoutGroup>();
    layout.spacing = 4;
    auto row = [&](const char* name, float height) -> RectTransform& {
        auto& rect = GameObject::Create(name, &list.transform()).AddComponent<RectTransform>();
        // Rows hang from the list's upper-left corner, so their offsets run downwards and come out
        // as negative y values.
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        rect.sizeDelta = {200, height};
        // A deliberately wrong start value. The zeros expected after the frame then prove that the
        // layout wrote both coordinates.
        rect.anchoredPosition = {50, 50};
        return rect;
    };
    RectTransform& first = row("First", 40);
    RectTransform& hidden = row("Hidden", 40);
    hidden.gameObject().SetActive(false);
    RectTransform& second = row("Second", 20);
    RectTransform& third = row("Third", 40);

    // The layout group places its children while a frame runs. Before this step the rows would
    // still be at (50, 50).
    driver.Step();
    // Each row starts below the heights and spacings of the active rows before it: 0, then 40 + 4
    // = 44, then 44 + 20 + 4 = 68. On screen the list's top is at 500, so the third row spans from
    // 432 down to 392.
    EXPECT_EQ(first.anchoredPosition, Vector2(0, 0));
    EXPECT_EQ(second.anchoredPosition, Vector2(0, -44)) << "the inactive row takes no room";
    EXPECT_EQ(third.anchoredPosition, Vector2(0, -68));
    EXPECT_EQ(third.GetScreenRect(), (Rect{{100, 392}, {200, 40}}));

    // The remaining active order is Third, Second. Third is 40 high, so Second starts at 40 + 4 =
    // 44 again, this time because of a different row above it.
    third.transform().SetSiblingIndex(0);
    GameObject::Destroy(first.gameObject());
    driver.Step();
    EXPECT_EQ(third.anchoredPosition, Vector2(0, 0)) << "moved to the top";
    EXPECT_EQ(second.anchoredPosition, Vector2(0, -44)) << "a row destroyed this frame takes no room";
}

class PointerRouting : public ::testing::Test {
protected:
    // Runs after the members below are built, so the list is empty when the test body starts.
    void SetUp() override { received.clear(); }

    // Has to stay the first member: members are built in declaration order, and both the
    // dispatcher and the canvas are spawned through it.
    Driver driver;
    eng::EventSystem& dispatcher = driver.Spawn<eng::EventSystem>("EventSystem");
    GameObject& canvas = MakeCanvas(driver, "Canvas");
};

TEST(PointerRoutingTargets, DownGoesToTheTopMostWidgetThatIsHit) {
    enum class Setup {
        Siblings,
        ChildOverParent,
        HigherCanvasMadeFirst,
        HiddenGroupOnTop,
        NonBlockingGroupOnTop,
        InactiveOnTop,
        DisabledHandlerOnTop,
        NonRaycastImageOnTop,
        ImageOnTopBlocks,
        ImageInsideAHandler,
    };
    struct Case {
        const char* name;
        Setup setup;
        const char* receiver;  // empty: nobody
    } cases[] = {
        {"a later sibling lies above an earlier one", Setup::Siblings, "Upper"},
        {"a child lies above its parent", Setup::ChildOverParent, "Child"},
        {"a higher sorting order lies above, whatever the order made", Setup::HigherCanvasMadeFirst, "Upper"},
        {"a canvas group at alpha 0 lets the pointer through", Setup::HiddenGroupOnTop, "Lower"},
        {"a canvas group that does not block lets the pointer through", Setup::NonBlockingGroupOnTop,
         "Lower"},
        {"an inactive widget is skipped", Setup::InactiveOnTop, "Lower"},
        {"a disabled handler is skipped", Setup::DisabledHandlerOnTop, "Lower"},
        {"an image that is no raycast target is skipped", Setup::NonRaycastImageOnTop, "Lower"},
        {"an image on top takes the pointer away", Setup::ImageOnTopBlocks, ""},
        {"an image inside a handler hands the pointer up to it", Setup::ImageInsideAHandler, "Lower"},
    };
    for (const Case& c : cases) {
        Driver driver;
        driver.Spawn<eng::EventSystem>("EventSystem");
        received.clear();
        // Made before the other canvas, so creation order alone would put it underneath. It stays
        // empty except in the sorting-order case and then takes no part in the hit test.
        GameObject& higher = MakeCanvas(driver, "Higher", 1);
        GameObject& lower = MakeCanvas(driver, "Canvas");
        GameObject& under = Handler(lower, "Lower", kFull);
        GameObject* upper = nullptr;
        switch (c.setup) {
            case Setup::Siblings:
                upper = &Handler(lower, "Upper", kFull);
                break;
            case Setup::ChildOverParent:
                // Parented to the Lower handler instead of the canvas. Both cover the whole
                // screen, so depth in the tree is what decides.
                Handler(under, "Child", kFull);
                break;
            case Setup::HigherCanvasMadeFirst:
                upper = &Handler(higher, "Upper", kFull);
                break;
            case Setup::HiddenGroupOnTop:
                upper = &Handler(lower, "Upper", kFull);
                upper->AddComponent<eng::CanvasGroup>().alpha = 0;
                break;
            case Setup::NonBlockingGroupOnTop:
                // The group sits on a plain parent and the handler below it, which shows that
                // blocksRaycasts = false also holds for descendants. The alpha case puts the group
                // on the handler's own object.
                upper = &Widget(lower, "Group", kFull);
                upper->AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
                Handler(*upper, "Upper", kFull);
                break;
            case Setup::InactiveOnTop:
                upper = &Handler(lower, "Upper", kFull);
                upper->SetActive(false);
                break;
            case Setup::DisabledHandlerOnTop:
                upper = &Handler(lower, "Upper", kFull);
                // Only the component is switched off; the object stays active. That separates this
                // case from the inactive one above.
                upper->GetComponent<Recorder>()->SetEnabled(false);
                break;
            case Setup::NonRaycastImageOnTop:
                Widget(lower, "Picture", kFull).AddComponent<eng::Image>().raycastTarget = false;
                break;
            case Setup::ImageOnTopBlocks:
                // The picture is hit first, and neither it nor the canvas above it has a handler.
                // The press ends there and does not fall through to the sibling beneath.
                Widget(lower, "Picture", kFull).AddComponent<eng::Image>();
                break;
            case Setup::ImageInsideAHandler:
                // The same picture, but as a child of the handler. The search for a receiver
                // climbs from the picture to its parent, so Lower gets the press.
                Widget(under, "Picture", kFull).AddComponent<eng::Image>();
                break;
        }
        driver.PointerDown({640, 360});
        std::vector<std::string> expected;
        if (*c.receiver) expected.push_back(std::string(c.receiver) + " down");
        EXPECT_EQ(Log(), expected) << c.name;
    }
}

// The shared edge at x = 640 belongs to Right, as the lower edge is inclusive and the upper one is
// not. A release on the pressed widget logs the up before the click. Pointer 1 is never released,
// so Right logs just its down.
TEST_F(PointerRouting, OnlyAWidgetWhoseRectHoldsThePointIsHit) {
    Handler(canvas, "Left", {{0, 0}, {640, 720}});
    Handler(canvas, "Right", {{640, 0}, {640, 720}});
    driver.PointerDown({639, 10});
    driver.PointerUp({639, 10});
    driver.PointerDown({640, 10}, 1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Left down", "Left up", "Left click", "Right down"}));
}

TEST_F(PointerRouting, DragsAndTheUpGoToTheWidgetThatTookTheDown) {
    Handler(canvas, "Stick", {{0, 0}, {400, 400}});
    Handler(canvas, "Other", {{400, 0}, {400, 400}});
    driver.PointerDown({100, 100});
    driver.PointerDrag({300, 100});
    driver.PointerDrag({300, 100});  // no movement, no drag
    driver.PointerDrag({500, 150});
    driver.PointerUp({550, 150});

    EXPECT_EQ(Log(), (std::vector<std::string>{"Stick down", "Stick drag", "Stick drag", "Stick up"}))
        << "the release over another widget neither reaches it nor clicks";
    // Entry 0 is the down, 1 and 2 are the drags, 3 is the up. The delta runs from the pointer's
    // last position, not from the press: (500, 150) - (300, 100) = (200, 50). pressPosition stays
    // at (100, 100) throughout.
    const PointerEventData& secondDrag = received[2].data;
    EXPECT_EQ(secondDrag.position, Vector2(500, 150));
    EXPECT_EQ(secondDrag.delta, Vector2(200, 50));
    EXPECT_EQ(secondDrag.pressPosition, Vector2(100, 100));
    const PointerEventData& up = received[3].data;
    EXPECT_EQ(up.position, Vector2(550, 150));
    EXPECT_EQ(up.delta, Vector2(50, 0));
    EXPECT_EQ(up.pressPosition, Vector2(100, 100));
}

// Interleaves two pointers so that any shared press state would send a drag or an up to the wrong
// widget. Pointer 0 still clicks after dragging because it is released on Stick. Pointer 1 is
// released at x = 600, between the two widgets, and gets an up without a click.
TEST_F(PointerRouting, PointersAreTrackedEachOnItsOwn) {
    Handler(canvas, "Stick", {{0, 0}, {400, 400}});
    Handler(canvas, "Dash", {{800, 0}, {400, 400}});
    driver.PointerDown({100, 100}, 0);
    driver.PointerDown({900, 100}, 1);
    driver.PointerDrag({150, 100}, 0);
    driver.PointerDrag({950, 100}, 1);
    driver.PointerUp({150, 100}, 0);
    driver.PointerUp({600, 100}, 1);
    driver.PointerDrag({160, 100}, 0);  // released: no more drags

    EXPECT_EQ(Log(), (std::vector<std::string>{"Stick down", "Dash down", "Stick drag", "Dash drag",
                                               "Stick up", "Stick click", "Dash up"}));
    EXPECT_EQ(received[3].data.pointerId, 1);
}

TEST(PointerRoutingButtons, AButtonIsClickedWhenDownAndUpAreOnIt) {
    struct Case {
        const char* name;
        Vector2 down, up;
        bool interactable;
        int clicks;
    } cases[] = {
        {"down and up on it", {50, 50}, {90, 60}, true, 1},
        {"released elsewhere", {50, 50}, {300, 50}, true, 0},
        {"pressed elsewhere, released on it", {300, 50}, {50, 50}, true, 0},
        {"down and up on its label", {50, 50}, {52, 50}, true, 1},
        {"a group that is not interactable", {50, 50}, {50, 50}, false, 0},
    };
    for (const Case& c : cases) {
        Driver driver;
        driver.Spawn<eng::EventSystem>("EventSystem");
        GameObject& canvas = MakeCanvas(driver, "Canvas");
        // Takes the presses that miss the button, so "elsewhere" means another widget and not
        // empty space.
        Widget(canvas, "Backdrop", kFull).AddComponent<eng::Image>();
        GameObject& buttonObject = Widget(canvas, "Button", {{0, 0}, {100, 100}});
        buttonObject.AddComponent<eng::Image>();
        auto& button = buttonObject.AddComponent<eng::Button>();
        // Covers the button completely, so presses on the button hit the label first and have to
        // be handed up to count.
        Widget(buttonObject, "Label", {{0, 0}, {100, 100}}).AddComponent<eng::Image>();
        // The group sits on the canvas, two levels above the label: interactable = false has to
        // reach the button from an ancestor.
        canvas.AddComponent<eng::CanvasGroup>().interactable = c.interactable;
        int clicks = 0;
        button.onClick.AddListener([&] { ++clicks; });

        driver.PointerDown(c.down);
        driver.PointerUp(c.up);
        EXPECT_EQ(clicks, c.clicks) << c.name;
    }
}

TEST(PointerRoutingDispatcher, OnlyTheActiveEventSystemRoutes) {
    Driver driver;
    received.clear();
    GameObject& canvas = MakeCanvas(driver, "Canvas");
    Handler(canvas, "Widget", kFull);
    GameObject& first = driver.Spawn("Old EventSystem");
    first.AddComponent<eng::EventSystem>();
    // Switched off before the second one is made, so an inactive system must neither stay current
    // nor keep its successor from taking over.
    first.SetActive(false);
    GameObject& second = driver.Spawn("EventSystem");
    auto& active = second.AddComponent<eng::EventSystem>();

    EXPECT_EQ(eng::EventSystem::current(), &active);
    driver.PointerDown({10, 10});
    driver.PointerUp({10, 10});
    EXPECT_EQ(Log(), (std::vector<std::string>{"Widget down", "Widget up", "Widget click"}));

    // With no system left, current() is null and a press is dropped with a log line instead of
    // reaching the widget.
    second.SetActive(false);
    received.clear();
    EXPECT_EQ(eng::EventSystem::current(), nullptr);
    driver.PointerDown({10, 10});
    EXPECT_TRUE(received.empty());
    EXPECT_TRUE(driver.LogContains("no active EventSystem"));
}

TEST(PointerRoutingDriver, DragMovesStepByStepOneFramePerStep) {
    Driver driver;
    received.clear();
    driver.Spawn<eng::EventSystem>("EventSystem");
    Handler(MakeCanvas(driver, "Canvas"), "Widget", kFull);
    // Compared as a difference, so the test doesn't depend on where the frame counter starts.
    long frameBefore = eng::Time::frameCount;

    driver.Drag({100, 100}, {200, 300}, 4);

    // One frame per step and none extra for the down or the up. Each step moves by (200 - 100, 300
    // - 100) / 4 = (25, 50), so the first drag lands on (125, 150) and the fourth exactly on the
    // end point.
    EXPECT_EQ(eng::Time::frameCount - frameBefore, 4);
    EXPECT_EQ(Log(), (std::vector<std::string>{"Widget down", "Widget drag", "Widget drag", "Widget drag",
                                               "Widget drag", "Widget up", "Widget click"}));
    EXPECT_EQ(received[1].data.position, Vector2(125, 150));
    EXPECT_EQ(received[4].data.position, Vector2(200, 300));
}
