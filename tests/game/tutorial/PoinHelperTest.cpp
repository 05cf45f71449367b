/*
 * Drives a pointer component on a small canvas built in code and checks where its hand and hole
 * land on the screen. PointerRig makes the canvas and one fixed target; AddPointer then builds a
 * pointer's tree while it is inactive, applies the case's settings, switches it on and lets a
 * frame pass. From there the tests step or advance the driver and read back positions, names and
 * active flags. A placed hand and hole are renamed, and those names are looked up across the
 * scene, so pointers that share a canvas affect one another.
 */
#include "game/tutorial/PoinHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/scenes/UiWidgets.h"

using eng::GameObject;
using eng::Vector2;
using eng::testing::Driver;

namespace {

using namespace UiWidgets;

constexpr Vector2 kTargetAt{100, -50};  // from the screen's centre, at 1280x720

// A canvas with a target and a pointer laid out as the tutorial's screens are: the dimming
// "Mask" with its "Unmask" first, the "hand" second.
struct PointerRig {
    // Each test makes its own rig. The two raw pointers below are borrowed from the scene the
    // driver builds; the rig never deletes them.
    Driver driver;
    GameObject* canvas = nullptr;
    GameObject* targetObject = nullptr;

    PointerRig() {
        driver.Build([&] {
            canvas = &driver.Spawn("Canvas");
            canvas->AddComponent<eng::Canvas>();
            targetObject = &Widget(*canvas, "Target", kCenter, kTargetAt, {80, 40});
        });
    }

    // A pointer named `name`, set up by `configure` and enabled at once (which hooks it).
    PoinHelper& AddPointer(const std::string& name, const std::function<void(PoinHelper&)>& configure,
                           bool withHand = true, bool withMask = true, bool withUnmask = true) {
        // Filled in by the build lambda, which captures it by reference, so the lambda must have
        // run before the pointer is switched on below.
        PoinHelper* pointer = nullptr;
        driver.Build([&] {
            auto& root = Child(*canvas, name);
            Stretch(root);
            // The root is inactive while the component is added and configured, so the enable that
            // hooks the pointer finds its target and the case's settings already in place.
            root.SetActive(false);
            // Without a mask a child of another name takes its place, which keeps the hand at
            // index 1 and leaves only the name to be missed.
            auto& mask = withMask ? Child(root, "Mask") : Child(root, "Dim");
            Stretch(mask);
            if (withUnmask) Widget(mask, "Unmask", kCenter, {0, 0}, {120, 60});
            if (withHand) Widget(root, "hand", kCenter, {0, 0}, {60, 60});
            pointer = &root.AddComponent<PoinHelper>();
            pointer->target = targetObject;
            // An empty function means default settings and must not be called. This runs after the
            // target is assigned, so a case can replace or clear it.
            if (configure) configure(*pointer);
        });
        pointer->gameObject().SetActive(true);
        // Tests without a delay expect the hand to be placed once this frame has passed.
        driver.Step();
        return *pointer;
    }

    static Vector2 ScreenOf(const GameObject& object) {
        return object.GetComponent<eng::RectTransform>()->screenPosition();
    }
    Vector2 Target() const { return ScreenOf(*targetObject); }
    // Found by index because the name changes from "hand" to "PointerActive" and
    // "PointerNotActive". The index holds only while the mask is added before the hand.
    static GameObject& Hand(const PoinHelper& pointer) {
        return pointer.transform().GetChild(1).gameObject();
    }
    static GameObject& Hole(const PoinHelper& pointer) {
        return pointer.transform().GetChild(0).GetChild(0).gameObject();
    }
};

// Compares each axis on its own, in screen pixels. The checks are not fatal, so a caller's later
// lines still run after a failure.
void ExpectAt(Vector2 seen, Vector2 expected, const std::string& what, float tolerance = 0.01f) {
    EXPECT_NEAR(seen.x, expected.x, tolerance) << what;
    EXPECT_NEAR(seen.y, expected.y, tolerance) << what;
}

}  // namespace

TEST(PoinHelper, PlacesItsHandAndHoleOnTheTargetAndBouncesTheHandByItsOrientation) {
    struct Case {
        const char* name;
        bool reverse, reverseHorizontal;
        // The hand's resting place relative to the target, then its turn in Euler degrees, then
        // how far the bounce carries it from that resting place.
        Vector2 offset;
        eng::Vector3 turn;
        Vector2 bounce;
    } cases[] = {
        {"neither", false, false, {-50, 60}, {0, 0, 0}, {-25, 25}},
        {"reverse", true, false, {-40, 70}, {0, 0, 180}, {-20, -30}},
        {"reverseHorizontal", false, true, {60, 30}, {0, 180, 0}, {20, 30}},
        {"both: reverse wins", true, true, {-40, 70}, {0, 0, 180}, {-20, -30}},
    };
    for (const auto& c : cases) {
        PointerRig rig;
        PoinHelper& pointer = rig.AddPointer("Pointer", [&](PoinHelper& p) {
            p.reverse = c.reverse;
            p.reverseHorizontal = c.reverseHorizontal;
        });
        GameObject& hand = PointerRig::Hand(pointer);
        GameObject& hole = PointerRig::Hole(pointer);
        EXPECT_EQ(hand.name(), "PointerActive") << c.name;
        EXPECT_EQ(hole.name(), "MaskActive") << c.name;
        EXPECT_EQ(pointer.handImage.get(), &hand) << c.name;
        ExpectAt(PointerRig::ScreenOf(hole), rig.Target(), std::string(c.name) + ": the hole");
        ExpectAt(PointerRig::ScreenOf(hand), rig.Target() + c.offset, std::string(c.name) + ": the hand");
        // Compared as an angle between rotations, since different Euler triples can describe the
        // same turn.
        const eng::Quaternion turn = hand.transform().localRotation();
        EXPECT_LT(eng::Angle(turn, eng::Euler(c.turn)), 0.01f) << c.name;

        // Over a few bounces the hand swings between the offset and the bounce's end.
        Vector2 low = PointerRig::ScreenOf(hand), high = low;
        // The extremes are kept per axis, so low and high are corners of the box the hand sweeps
        // and need not be points it passed through.
        for (int frame = 0; frame < 90; ++frame) {
            rig.driver.Step();
            low = glm::min(low, PointerRig::ScreenOf(hand));
            high = glm::max(high, PointerRig::ScreenOf(hand));
        }
        // For "neither" the hand goes from (-50, 60) to (-75, 85) relative to the target, so low
        // is (-75, 60) and high is (-50, 85). The wider tolerance allows for frames that don't
        // fall exactly on the ends.
        const Vector2 from = rig.Target() + c.offset, to = from + c.bounce;
        ExpectAt(low, glm::min(from, to), std::string(c.name) + ": one end of the bounce", 0.5f);
        ExpectAt(high, glm::max(from, to), std::string(c.name) + ": the other end", 0.5f);
    }
}

TEST(PoinHelper, TheBounceStandsStillWhilePlayIsPaused) {
    PointerRig rig;
    PoinHelper& pointer = rig.AddPointer("Pointer", {});
    eng::Time::timeScale = 0;
    rig.driver.Advance(1);
    ExpectAt(PointerRig::ScreenOf(PointerRig::Hand(pointer)), rig.Target() + Vector2(-50, 60), "paused");
    // The time scale is static and not part of the rig, so the test sets it back itself.
    eng::Time::timeScale = 1;
}

TEST(PoinHelper, ASecondPointerPutsAwayTheFirstsHandAndHole) {
    PointerRig rig;
    PoinHelper& first = rig.AddPointer("First", [](PoinHelper& p) { p.isHooked = true; });
    PoinHelper& second = rig.AddPointer("Second", {});
    EXPECT_FALSE(PointerRig::Hand(first).activeSelf());
    EXPECT_FALSE(PointerRig::Hole(first).activeSelf());
    EXPECT_TRUE(PointerRig::Hand(second).activeSelf());
    EXPECT_EQ(eng::GameObject::Find("PointerActive"), &PointerRig::Hand(second));
    EXPECT_EQ(eng::GameObject::Find("MaskActive"), &PointerRig::Hole(second));
    // The first's hand is already inactive by now; its new name is checked only after this further
    // frame.
    rig.driver.Step();
    EXPECT_EQ(PointerRig::Hand(first).name(), "PointerNotActive") << "the first's clean-up";
    EXPECT_EQ(first.transform().GetChild(0).gameObject().name(), "Mask") << "its mask itself is still shown";

    // Switching the first off and on hooks it again, and the two pointers trade places.
    first.gameObject().SetActive(false);
    first.gameObject().SetActive(true);
    rig.driver.Step();
    EXPECT_TRUE(PointerRig::Hand(first).activeSelf()) << "the first shown again shows its hand again";
    EXPECT_EQ(PointerRig::Hand(first).name(), "PointerActive");
    EXPECT_FALSE(PointerRig::Hand(second).activeSelf());
}

TEST(PoinHelper, WithADelayTheHandLandsOnAnItemMadeAsItsPanelOpens) {
    PointerRig rig;
    GameObject* list = nullptr;
    rig.driver.Build([&] { list = &Widget(*rig.canvas, "List", kCenter, {-200, 100}, {300, 300}); });
    PoinHelper& pointer = rig.AddPointer("Pointer", [&](PoinHelper& p) {
        p.delay = true;
        p.isTargetNotReady = true;
        p.contentInventory = list;
        p.child = 1;
    });
    rig.driver.Advance(0.2f);
    // The items are made during the wait, so a lookup at the moment of enabling would have found
    // an empty list. The child index counts from zero: 1 is "Item 1".
    GameObject* item = nullptr;
    rig.driver.Build([&] {
        Widget(*list, "Item 0", kCenter, {0, 60}, {200, 50});
        item = &Widget(*list, "Item 1", kCenter, {0, -60}, {200, 50});
    });
    EXPECT_NE(PointerRig::Hand(pointer).name(), "PointerActive") << "still waiting";
    rig.driver.Advance(0.2f);
    EXPECT_EQ(pointer.target.get(), item);
    ExpectAt(PointerRig::ScreenOf(PointerRig::Hand(pointer)), PointerRig::ScreenOf(*item) + Vector2(-50, 60),
             "on the new item");
}

TEST(PoinHelper, ATargetOnAnObjectIsItsItemButtonAndWinsOverTheList) {
    PointerRig rig;
    GameObject* card = nullptr;
    GameObject* button = nullptr;
    rig.driver.Build([&] {
        card = &Widget(*rig.canvas, "Card", kCenter, {300, 200}, {200, 200});
        button = &Widget(*card, "ItemBtn(Clone)", kCenter, {20, -30}, {80, 40});
    });
    PoinHelper& pointer = rig.AddPointer("Pointer", [&](PoinHelper& p) {
        p.isTargetNotReady = true;
        p.contentInventory = rig.canvas;  // its first child is the fixed target
        p.targetOnAnObjek = true;
        p.parentTarget = card;
    });
    // The button is a grandchild of the canvas, so a lookup among the list's own children could
    // not have returned it.
    EXPECT_EQ(pointer.target.get(), button);
    ExpectAt(PointerRig::ScreenOf(PointerRig::Hole(pointer)), PointerRig::ScreenOf(*button), "the hole");
}

TEST(PoinHelper, AMissingPieceLeavesTheHandWhereItIsAndSaysWhich) {
    struct Case {
        const char* name;
        std::function<void(PoinHelper&)> configure;
        bool hand, mask, unmask;
        const char* line;
    } cases[] = {
        {"list too short",
         [](PoinHelper& p) {
             p.isTargetNotReady = true;
             // The target serves as the list here, and it has no item at index 3.
             p.contentInventory = p.target;
             p.child = 3;
         },
         true, true, true, "PoinHelper 'Pointer': no item 3 in its list to point at"},
        {"no item button",
         [](PoinHelper& p) {
             p.targetOnAnObjek = true;
             p.parentTarget = p.target;
         },
         true, true, true, "PoinHelper 'Pointer': no \"ItemBtn(Clone)\" to point at"},
        {"no target", [](PoinHelper& p) { p.target = nullptr; }, true, true, true,
         "PoinHelper 'Pointer': no target to point at"},
        {"no hand", {}, false, true, true, "PoinHelper 'Pointer': no \"hand\" child"},
        {"no mask", {}, true, false, true, "PoinHelper 'Pointer': no \"Mask\" child"},
        {"no hole", {}, true, true, false, "PoinHelper 'Pointer': no \"Unmask\" in its \"Mask\""},
    };
    for (const auto& c : cases) {
        PointerRig rig;
        PoinHelper& pointer = rig.AddPointer("Pointer", c.configure, c.hand, c.mask, c.unmask);
        rig.driver.Advance(0.6f);
        EXPECT_TRUE(rig.driver.LogContains(c.line)) << c.name;
        // One absent piece stops the whole placing: a hand without a hole, or a hole without a
        // hand, must not be left renamed.
        EXPECT_EQ(eng::GameObject::Find("PointerActive"), nullptr) << c.name;
        EXPECT_EQ(eng::GameObject::Find("MaskActive"), nullptr) << c.name;
        // The middle of a 1280x720 screen, where AddPointer put the hand.
        if (c.hand)
            ExpectAt(PointerRig::ScreenOf(pointer.transform().Find("hand")->gameObject()), {640, 360},
                     std::string(c.name) + ": unmoved");
    }
}

TEST(PoinHelper, APointerPutAwayDuringItsWaitPlacesNothing) {
    PointerRig rig;
    PoinHelper& pointer = rig.AddPointer("Pointer", [](PoinHelper& p) { p.delay = true; });
    rig.driver.Advance(0.1f);
    pointer.gameObject().SetActive(false);
    // That makes 0.6 s in all, beyond the 0.4 s after which the delayed pointer above has already
    // landed.
    rig.driver.Advance(0.5f);
    EXPECT_EQ(PointerRig::Hand(pointer).name(), "hand");
    EXPECT_EQ(pointer.handImage.get(), nullptr);
}

TEST(PoinHelper, HookedTwiceItsHandShowsAndBouncesOnce) {
    PointerRig rig;
    PoinHelper& pointer = rig.AddPointer("Pointer", {});
    GameObject& hand = PointerRig::Hand(pointer);
    rig.driver.Advance(0.4f);
    // Only the component is switched here; the object and its hand stay in the scene, so the old
    // bounce could live on beside the new one.
    pointer.SetEnabled(false);
    pointer.SetEnabled(true);  // its hook puts its own live hand away first
    rig.driver.Step();
    EXPECT_TRUE(hand.activeSelf()) << "and shows it again";
    EXPECT_EQ(hand.name(), "PointerActive");
    // Pause returns how many tweens it stopped on the hand; 2 would mean the first bounce was
    // never removed. Play then lets the paused one go on.
    EXPECT_EQ(eng::Tweens::Pause(hand), 1) << "one bounce";
    eng::Tweens::Play(hand);
    rig.driver.Advance(0.2f);
    ExpectAt(PointerRig::ScreenOf(hand), rig.Target() + Vector2(-50, 60), "the new bounce waits its start");
}
