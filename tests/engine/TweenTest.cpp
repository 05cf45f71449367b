#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using eng::Ease;
using eng::LoopType;
using eng::Sequence;
using eng::Tween;
using eng::Tweens;
using eng::Vector3;
using eng::testing::Driver;

namespace {

constexpr float kFrame = Driver::kFrame;

struct Counts {
    int start = 0, update = 0, complete = 0, kill = 0;
    bool operator==(const Counts&) const = default;
};

template <class Handle>
Handle Counted(Handle handle, Counts& counts) {
    return handle.OnStart([&counts] { ++counts.start; })
        .OnUpdate([&counts] { ++counts.update; })
        .OnComplete([&counts] { ++counts.complete; })
        .OnKill([&counts] { ++counts.kill; });
}

// Steps one frame at a time, counting frames, so callbacks can note the frame they ran in.
struct FrameClock {
    Driver& driver;
    int frame = 0;
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            driver.Step();
        }
    }
};

int Frames(float seconds) {
    return static_cast<int>(seconds / kFrame + 0.5f);
}

}  // namespace

TEST(Tweens, ReachTheirEndValueOnTheFrameTheirDurationElapses) {
    Driver driver;
    Tweens::SetDefaultEase(Ease::Linear);  // so the frame before the end still differs from it
    struct Case {
        std::string name;
        std::function<Tween(eng::GameObject&, float& value)> make;
        std::function<float(eng::GameObject&, float value)> read;
        float end;
    };
    auto x = [](eng::GameObject& o, float) { return o.transform().position().x; };
    auto fromVirtual = [](eng::GameObject&, float value) { return value; };
    const std::vector<Case> cases = {
        {"move",
         [](eng::GameObject& o, float&) {
             return Tween::Move(o.transform(), {3, 0, 0}, 1);
         },
         x, 3},
        {"move x", [](eng::GameObject& o, float&) { return Tween::MoveX(o.transform(), -2, 1); }, x, -2},
        {"local move y", [](eng::GameObject& o, float&) { return Tween::LocalMoveY(o.transform(), 30, 1); },
         [](eng::GameObject& o, float) { return o.transform().localPosition().y; }, 30},
        {"scale", [](eng::GameObject& o, float&) { return Tween::Scale(o.transform(), 0.8f, 1); },
         [](eng::GameObject& o, float) { return o.transform().localScale().z; }, 0.8f},
        {"rotate",
         [](eng::GameObject& o, float&) { return Tween::Rotate(o.transform(), Vector3(0, 90, 0), 1); },
         [](eng::GameObject& o, float) { return o.transform().eulerAngles().y; }, 90},
        {"rotate quaternion",
         [](eng::GameObject& o, float&) {
             return Tween::LocalRotate(o.transform(), eng::Euler(0, 0, 45), 1);
         },
         [](eng::GameObject& o, float) { return o.transform().localEulerAngles().z; }, 45},
        {"fade group",
         [](eng::GameObject& o, float&) { return Tween::Fade(o.AddComponent<eng::CanvasGroup>(), 0, 1); },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::CanvasGroup>()->alpha; }, 0},
        {"fade image",
         [](eng::GameObject& o, float&) { return Tween::Fade(o.AddComponent<eng::Image>(), 0.25f, 1); },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::Image>()->color.a; }, 0.25f},
        {"fade text",
         [](eng::GameObject& o, float&) { return Tween::Fade(o.AddComponent<eng::Text>(), 0.5f, 1); },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::Text>()->color.a; }, 0.5f},
        {"image colour",
         [](eng::GameObject& o, float&) {
             return Tween::Color(o.AddComponent<eng::Image>(), {0.2f, 0, 0, 1}, 1);
         },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::Image>()->color.r; }, 0.2f},
        {"text colour",
         [](eng::GameObject& o, float&) {
             return Tween::Color(o.AddComponent<eng::Text>(), {1, 0.3f, 0, 1}, 1);
         },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::Text>()->color.g; }, 0.3f},
        {"material colour",
         [](eng::GameObject& o, float&) {
             return Tween::Color(o.AddComponent<eng::MeshRenderer>(), {100, 100, 100, 100}, 1);
         },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::MeshRenderer>()->color.b; }, 100},
        {"fill",
         [](eng::GameObject& o, float&) {
             auto& image = o.AddComponent<eng::Image>();
             image.fillAmount = 0;
             return Tween::Fill(image, 1, 1);
         },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::Image>()->fillAmount; }, 1},
        {"rectangle position",
         [](eng::GameObject& o, float&) {
             return Tween::AnchorPos(o.AddComponent<eng::RectTransform>(), {12, -40}, 1);
         },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::RectTransform>()->anchoredPosition.y; },
         -40},
        {"rectangle size",
         [](eng::GameObject& o, float&) {
             return Tween::Size(o.AddComponent<eng::RectTransform>(), {56, 30}, 1);
         },
         [](eng::GameObject& o, float) { return o.GetComponent<eng::RectTransform>()->sizeDelta.x; }, 56},
        {"virtual float",
         [](eng::GameObject&, float& value) {
             return Tween::Float(2, 7, 1, [&value](float v) { value = v; });
         },
         fromVirtual, 7},
        {"virtual int",
         [](eng::GameObject&, float& value) {
             return Tween::Int(0, 100, 1, [&value](int v) { value = static_cast<float>(v); });
         },
         fromVirtual, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& object = driver.Spawn(c.name);
        float value = -1;
        Counts counts;
        Tween tween = Counted(c.make(object, value), counts);
        driver.Step(Frames(1) - 1);
        EXPECT_GT(std::abs(c.read(object, value) - c.end), 1e-3f) << "at its end a frame early";
        EXPECT_EQ(counts.complete, 0);
        driver.Step();
        EXPECT_NEAR(c.read(object, value), c.end, 1e-4f);
        EXPECT_EQ(counts.complete, 1);
        driver.Step(30);
        EXPECT_EQ(counts, (Counts{1, Frames(1), 1, 1}));
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST(Tweens, DelayedCallsFireOnceWhenTheirTimeComes) {
    Driver driver;
    FrameClock clock{driver};
    std::vector<int> fired;
    Tween::DelayedCall(0.5f, [&] { fired.push_back(clock.frame); });
    Tween::DelayedCall(
        0, [&] { fired.push_back(clock.frame); }, false);
    clock.Step(60);
    EXPECT_EQ(fired, (std::vector<int>{1, 30}));
}

TEST(Tweens, DelayPostponesTheStartAndTheCaptureOfTheStartValue) {
    Driver driver;
    FrameClock clock{driver};
    auto& object = driver.Spawn("Mover");
    int startFrame = 0, completeFrame = 0;
    Tween::MoveX(object.transform(), 10, 1)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart([&] { startFrame = clock.frame; })
        .OnComplete([&] { completeFrame = clock.frame; });
    clock.Step(15);
    object.transform().SetPosition({4, 0, 0});
    clock.Step(15);
    EXPECT_EQ(startFrame, 30);
    EXPECT_NEAR(object.transform().position().x, 4, 1e-4f);
    clock.Step(30);
    EXPECT_NEAR(object.transform().position().x, 7, 1e-3f) << "halfway from where it stood when it started";
    clock.Step(30);
    EXPECT_EQ(completeFrame, 90);
    EXPECT_NEAR(object.transform().position().x, 10, 1e-4f);
}

TEST(Sequences, LogoSequenceLastsAsLongAsItsStepsAddUpTo) {
    struct Case {
        float w;
        bool delayOnFill;  // the first 0.1 s as the fill's delay instead of a leading interval
        float seconds;
    } cases[] = {{2, false, 2.35f}, {2, true, 2.35f}, {0.4f, false, 0.8f}, {0.4f, true, 0.8f}};
    for (auto [w, delayOnFill, seconds] : cases) {
        SCOPED_TRACE("W = " + std::to_string(w) + (delayOnFill ? ", fill delay" : ", interval"));
        Driver driver;
        FrameClock clock{driver};
        auto& splash = driver.Spawn("Splash");
        auto& logo = eng::GameObject::Create("Logo", &splash.transform());
        auto& image = logo.AddComponent<eng::Image>();
        image.fillAmount = 0;
        int fillStarted = 0, fillCompleted = 0, sequenceCompleted = 0, completions = 0;
        Vector3 scaleWhenPunchEnds{0};

        Tween fill =
            Tween::Fill(image, 1, 0.75f * w).OnStart([&] { fillStarted = clock.frame; }).OnComplete([&] {
                fillCompleted = clock.frame;
            });
        Sequence sequence = Sequence::Create();
        if (delayOnFill)
            fill.SetDelay(0.1f);
        else
            sequence.AppendInterval(0.1f);
        sequence.Append(fill)
            .Append(Tween::PunchScale(logo.transform(), Vector3(0.1f), 0.25f * w, 10, 1).OnComplete([&] {
                scaleWhenPunchEnds = logo.transform().localScale();
            }))
            .Join(Tween::LocalMoveY(logo.transform(), 30, 0.15f))
            .Append(Tween::Scale(logo.transform(), 0.8f, 0.25f))
            .OnComplete([&] {
                sequenceCompleted = clock.frame;
                ++completions;
            });
        EXPECT_NEAR(sequence.Duration(), seconds, 1e-5f);

        clock.Step(Frames(seconds) + 30);
        EXPECT_EQ(fillStarted, 6) << "the fill starts playing after 0.1 s";
        EXPECT_EQ(fillCompleted, Frames(0.1f + 0.75f * w));
        EXPECT_EQ(sequenceCompleted, Frames(seconds));
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(scaleWhenPunchEnds.x, 1, 1e-5f) << "the punch ends at the scale it started from";
        EXPECT_FLOAT_EQ(image.fillAmount, 1);
        EXPECT_FLOAT_EQ(logo.transform().localPosition().y, 30);
        EXPECT_FLOAT_EQ(logo.transform().localScale().y, 0.8f);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST(Tweens, LoopsRestartGoBackAndForthOrAddUp) {
    struct Case {
        LoopType type;
        int loops;
        float seconds;
        float x;
        bool active;
    } cases[] = {
        {LoopType::Restart, 2, 1.5f, 0.5f, true},      {LoopType::Restart, 2, 2.5f, 1, false},
        {LoopType::Yoyo, 2, 1.25f, 0.75f, true},       {LoopType::Yoyo, 2, 2.5f, 0, false},
        {LoopType::Incremental, 2, 1.5f, 1.5f, true},  {LoopType::Incremental, 2, 2.5f, 2, false},
        {LoopType::Restart, -1, 10.25f, 0.25f, true},  {LoopType::Yoyo, -1, 3.25f, 0.75f, true},
        {LoopType::Incremental, -1, 3.5f, 3.5f, true},
    };
    for (auto [type, loops, seconds, x, active] : cases) {
        SCOPED_TRACE("loop type " + std::to_string(static_cast<int>(type)) + ", loops " +
                     std::to_string(loops) + ", after " + std::to_string(seconds) + " s");
        Driver driver;
        auto& object = driver.Spawn("Looper");
        Counts counts;
        Tween tween = Counted(Tween::MoveX(object.transform(), 1, 1), counts)
                          .SetEase(Ease::Linear)
                          .SetLoops(loops, type);
        driver.Advance(seconds);
        EXPECT_NEAR(object.transform().position().x, x, 1e-3f);
        EXPECT_EQ(tween.IsActive(), active);
        EXPECT_EQ(counts.start, 1) << "start values are captured once";
        EXPECT_EQ(counts.complete, active ? 0 : 1);
    }
}

TEST(Tweens, LoopsKeepTheirPlaceThroughPausesTimeScaleAndRestarts) {
    // One tween per loop type and count moves x from 0 to 1 in 1 s (linear); each stage plays
    // on and gives x for Restart, Yoyo and Incremental loops.
    struct Stage {
        const char* what;
        std::function<void(Driver&, Tween&)> play;
        float x[3];
    };
    auto advance = [](float seconds) { return [seconds](Driver& d, Tween&) { d.Advance(seconds); }; };
    const std::vector<Stage> stages = {
        {"half a loop", advance(0.5f), {0.5f, 0.5f, 0.5f}},
        {"paused for 1 s",
         [](Driver& d, Tween& t) {
             t.Pause();
             d.Advance(1);
         },
         {0.5f, 0.5f, 0.5f}},
        {"played on into the second loop",
         [](Driver& d, Tween& t) {
             t.Play();
             d.Advance(0.75f);
         },
         {0.25f, 0.75f, 1.25f}},
        {"1 s at half speed",
         [](Driver& d, Tween&) {
             eng::Time::timeScale = 0.5f;
             d.Advance(1);
             eng::Time::timeScale = 1;
         },
         {0.75f, 0.25f, 1.75f}},
        {"on into the third loop", advance(0.5f), {0.25f, 0.25f, 2.25f}},
        {"restarted",
         [](Driver& d, Tween& t) {
             t.Restart();
             d.Advance(0.25f);
         },
         {0.25f, 0.25f, 0.25f}},
        {"into the second loop again", advance(1.5f), {0.75f, 0.25f, 1.75f}},
    };
    const LoopType types[] = {LoopType::Restart, LoopType::Yoyo, LoopType::Incremental};
    for (int loops : {-1, 3}) {
        for (int type = 0; type < 3; ++type) {
            Driver driver;
            auto& object = driver.Spawn("Looper");
            Tween tween =
                Tween::MoveX(object.transform(), 1, 1).SetEase(Ease::Linear).SetLoops(loops, types[type]);
            for (const Stage& stage : stages) {
                stage.play(driver, tween);
                EXPECT_NEAR(object.transform().position().x, stage.x[type], 1e-4f)
                    << "loop type " << type << ", loops " << loops << ", " << stage.what;
            }
            driver.Advance(2);  // 3.75 s played: past the end of three loops
            const float ends[] = {1, 1, 3};
            const float endless[] = {0.75f, 0.25f, 3.75f};
            EXPECT_NEAR(object.transform().position().x, loops < 0 ? endless[type] : ends[type], 1e-4f)
                << "loop type " << type << ", loops " << loops << ", at the end";
            EXPECT_EQ(tween.IsActive(), loops < 0);
        }
    }
}

TEST(Tweens, RelativeEndValuesAreOffsetsFromTheStart) {
    Driver driver;
    auto& object = driver.Spawn("Object", {5, 0, 0});
    auto& group = object.AddComponent<eng::CanvasGroup>();
    Tween::Move(object.transform(), {1, 2, 3}, 1).SetRelative();
    Tween::Scale(object.transform(), 0.5f, 1).SetRelative();
    Tween::Fade(group, -0.5f, 1).SetRelative();
    // A relative turn goes the whole way round; an absolute one to the same angle stays put.
    auto& spinner = driver.Spawn("Spinner");
    auto& still = driver.Spawn("Still");
    Tween::Rotate(spinner.transform(), Vector3(0, 360, 0), 1).SetRelative().SetEase(Ease::Linear);
    Tween::Rotate(still.transform(), Vector3(0, 360, 0), 1).SetEase(Ease::Linear);
    driver.Advance(0.25f);
    EXPECT_NEAR(spinner.transform().eulerAngles().y, 90, 1e-2f);
    EXPECT_NEAR(eng::Angle(still.transform().rotation(), eng::IdentityRotation()), 0, 1e-2f);
    driver.Advance(0.75f);
    Vector3 position = object.transform().position();
    EXPECT_NEAR(position.x, 6, 1e-4f);
    EXPECT_NEAR(position.y, 2, 1e-4f);
    EXPECT_NEAR(position.z, 3, 1e-4f);
    EXPECT_NEAR(object.transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
}

// From 10 degrees to 360 the whole way, 350 degrees, where the short way stays near 0.
TEST(Tweens, LocalRotationBeyondAFullTurnGoesTheWholeWay) {
    Driver driver;
    auto& whole = driver.Spawn("Whole");
    auto& shortWay = driver.Spawn("Short");
    for (auto* object : {&whole, &shortWay}) object->transform().SetLocalEulerAngles({0, 0, 10});
    Tween::LocalRotateBeyond360(whole.transform(), Vector3(0, 0, 360), 1).SetEase(Ease::Linear);
    Tween::LocalRotate(shortWay.transform(), Vector3(0, 0, 360), 1).SetEase(Ease::Linear);
    driver.Advance(0.5f);
    EXPECT_NEAR(whole.transform().localEulerAngles().z, 185, 1e-2f) << "half of 350 past 10";
    EXPECT_NEAR(shortWay.transform().localEulerAngles().z, 5, 1e-2f) << "half of the 10 back";
    driver.Advance(0.5f);
    EXPECT_NEAR(eng::Angle(whole.transform().localRotation(), eng::IdentityRotation()), 0, 1e-2f);
}

TEST(Tweens, SnappingWritesWholeNumbers) {
    Driver driver;
    auto& snapped = driver.Spawn("Snapped");
    auto& smooth = driver.Spawn("Smooth");
    auto& snappedRect = snapped.AddComponent<eng::RectTransform>();
    auto& smoothRect = smooth.AddComponent<eng::RectTransform>();
    snappedRect.anchoredPosition = smoothRect.anchoredPosition = {0, -100};
    Tween::AnchorPos(snappedRect, {0, 20}, 1).SetRelative().SetSnapping().SetEase(Ease::Linear);
    Tween::AnchorPos(smoothRect, {0, 20}, 1).SetRelative().SetEase(Ease::Linear);
    Tween::Move(snapped.transform(), {3, 0, 0}, 1).SetSnapping().SetEase(Ease::Linear);
    driver.Advance(0.3f);
    EXPECT_FLOAT_EQ(snappedRect.anchoredPosition.y, -94) << "-100 + 6, rounded";
    EXPECT_NEAR(smoothRect.anchoredPosition.y, -94, 1e-3f);
    EXPECT_FLOAT_EQ(snapped.transform().position().x, 1) << "0.9 rounds to 1";
    driver.Advance(0.12f);
    EXPECT_FLOAT_EQ(snappedRect.anchoredPosition.y, -92) << "-91.6 rounds to -92";
    EXPECT_GT(std::abs(smoothRect.anchoredPosition.y - std::round(smoothRect.anchoredPosition.y)), 0.1f);
}

TEST(Tweens, ScaledTweensStandStillAtTimeScaleZeroUnscaledOnesRun) {
    for (bool unscaled : {false, true}) {
        SCOPED_TRACE(unscaled ? "unscaled" : "scaled");
        Driver driver;
        auto& object = driver.Spawn("Object");
        auto& child = driver.Spawn("Child");
        bool called = false;
        Counts counts;
        Tween move = Counted(Tween::MoveX(object.transform(), 1, 0.5f), counts).SetUpdate(unscaled);
        Tween::DelayedCall(
            0.5f, [&] { called = true; }, unscaled);
        Sequence::Create().Append(Tween::LocalMoveY(child.transform(), 2, 0.5f)).SetUpdate(unscaled);
        eng::Time::timeScale = 0;
        driver.Advance(1);
        EXPECT_EQ(move.IsComplete() || !move.IsActive(), unscaled);
        EXPECT_FLOAT_EQ(object.transform().position().x, unscaled ? 1 : 0);
        EXPECT_FLOAT_EQ(child.transform().position().y, unscaled ? 2 : 0);
        EXPECT_EQ(called, unscaled);
        eng::Time::timeScale = 1;
        driver.Advance(0.5f);
        EXPECT_FLOAT_EQ(object.transform().position().x, 1);
        EXPECT_FLOAT_EQ(child.transform().position().y, 2);
        EXPECT_TRUE(called);
        EXPECT_EQ(counts.complete, 1);
    }
}

TEST(Tweens, ByTargetKillCompletesOnlyWhenAskedAndSparesOtherTargets) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill completing" : "kill");
        Driver driver;
        auto& a = driver.Spawn("A");
        auto& b = driver.Spawn("B");
        Counts moveA, scaleA, moveB;
        Counted(Tween::MoveX(a.transform(), 1, 1), moveA);
        Counted(Tween::Scale(a.transform(), 2, 1), scaleA);
        Counted(Tween::MoveX(b.transform(), 1, 1), moveB);
        driver.Advance(0.5f);
        EXPECT_EQ(Tweens::Kill(a.transform(), complete), 2);
        driver.Advance(0.25f);
        EXPECT_NEAR(a.transform().position().x, complete ? 1 : 0.75f, 1e-4f);  // out-quad at half time
        EXPECT_NEAR(a.transform().localScale().x, complete ? 2 : 1.75f, 1e-4f);
        EXPECT_EQ(moveA.complete + scaleA.complete, complete ? 2 : 0);
        EXPECT_EQ(moveA.kill + scaleA.kill, 2);
        driver.Advance(0.25f);
        EXPECT_FLOAT_EQ(b.transform().position().x, 1);
        EXPECT_EQ(moveB.complete, 1);
    }
}

// A stack sliding between frames kills each item's tween and starts another, many times over:
// the dead pile up within the frame, and the kills by target still find exactly the live ones,
// also from a kill callback, while early compaction reuses their slots.
TEST(Tweens, RetweeningBetweenFramesKillsExactlyEachTargetsLiveTweens) {
    Driver driver;
    std::vector<eng::GameObject*> items;
    for (int i = 0; i < 40; ++i) items.push_back(&driver.Spawn("Item" + std::to_string(i)));
    int kills = 0;
    for (int slide = 1; slide <= 30; ++slide) {
        for (eng::GameObject* item : items) {
            EXPECT_EQ(Tweens::Kill(item->transform()), slide == 1 ? 0 : 1);
            Tween::MoveX(item->transform(), static_cast<float>(slide), 0.5f).OnKill([&, item] {
                ++kills;
                // A kill from a callback finds nothing else of its own target.
                EXPECT_EQ(Tweens::Kill(item->transform()), 0);
            });
        }
    }
    EXPECT_EQ(kills, 29 * 40);
    EXPECT_EQ(Tweens::ActiveCount(), 40);
    driver.Advance(0.6f);
    for (eng::GameObject* item : items) EXPECT_FLOAT_EQ(item->transform().position().x, 30);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tweens, ByTargetCompleteSkipsCallbacksAndPauseHolds) {
    Driver driver;
    auto& object = driver.Spawn("Object");
    auto& image = object.AddComponent<eng::Image>();
    Counts scale, fill;
    Counted(Tween::Scale(object.transform(), 3, 2).SetLoops(-1, LoopType::Yoyo), scale);
    Counted(Tween::Fill(image, 0, 1), fill);
    driver.Advance(0.25f);
    EXPECT_EQ(Tweens::Pause(image), 1);
    const float paused = image.fillAmount;
    driver.Advance(0.5f);
    EXPECT_FLOAT_EQ(image.fillAmount, paused);
    EXPECT_EQ(Tweens::Play(image), 1);
    driver.Advance(0.25f);
    EXPECT_LT(image.fillAmount, paused);

    const Counts before = scale;
    EXPECT_EQ(Tweens::Complete(object.transform()), 1);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 3)
        << "an endless yoyo completes at the end of its loop";
    EXPECT_EQ(scale.complete, 0);
    EXPECT_EQ(scale.update, before.update);
    EXPECT_EQ(scale.kill, 1) << "then it is killed, as any completed tween";
    EXPECT_EQ(Tweens::ActiveCount(), 1);
}

TEST(Tweens, KillAllStopsEverythingWithoutCompleting) {
    Driver driver;
    auto& object = driver.Spawn("Object");
    Counts move, call, sequence;
    Counted(Tween::MoveX(object.transform(), 1, 1).SetEase(Ease::Linear), move);
    Counted(Tween::DelayedCall(1, [] {}), call);
    Counted(Sequence::Create().Append(Tween::LocalMoveY(object.transform(), 1, 1)), sequence);
    driver.Advance(0.5f);
    Tweens::KillAll();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    driver.Advance(1);
    EXPECT_FLOAT_EQ(object.transform().position().x, 0.5f);
    EXPECT_EQ(move.complete + call.complete + sequence.complete, 0);
    EXPECT_EQ(move.kill + call.kill + sequence.kill, 3);
}

TEST(Tweens, DestroyedTargetKillsItsTweensWithoutCallbacks) {
    struct Case {
        std::string name;
        // Makes a counted tween on `object` and returns what to destroy.
        std::function<eng::Object*(eng::GameObject& object, Counts&)> make;
    };
    const std::vector<Case> cases = {
        {"transform tween",
         [](eng::GameObject& o, Counts& c) {
             Counted(Tween::Move(o.transform(), {1, 1, 1}, 1), c);
             return &o;
         }},
        {"image tween, object destroyed",
         [](eng::GameObject& o, Counts& c) {
             Counted(Tween::Fade(o.AddComponent<eng::Image>(), 0, 1), c);
             return &o;
         }},
        {"image tween, component destroyed",
         [](eng::GameObject& o, Counts& c) {
             auto& image = o.AddComponent<eng::Image>();
             Counted(Tween::Fill(image, 0, 1), c);
             return &image;
         }},
        {"virtual tween tied to the object",
         [](eng::GameObject& o, Counts& c) {
             Counted(Tween::Float(0, 1, 1, [](float) {}).SetTarget(o), c);
             return &o;
         }},
        {"sequence tied to the object",
         [](eng::GameObject& o, Counts& c) {
             Counted(Sequence::Create()
                         .AppendInterval(1)
                         .AppendCallback([&c] { ++c.complete; })
                         .SetTarget(o.transform()),
                     c);
             return &o;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        auto& object = driver.Spawn("Target");
        Counts counts;
        eng::Object* doomed = c.make(object, counts);
        driver.Advance(0.25f);
        eng::Object::Destroy(doomed);
        driver.Step();  // destroys at the end of this frame
        const Counts atDestroy = counts;
        driver.Advance(2);
        EXPECT_EQ(counts, atDestroy);
        EXPECT_EQ(counts.complete + counts.kill, 0);
        EXPECT_EQ(Tweens::ActiveCount(), 0);
    }
}

TEST(Tweens, TargetDestroyedByTheTweensOwnStartIsNeitherWrittenNorCalledBack) {
    // Loading a scene at once destroys the old one's objects there and then.
    eng::SceneManager::Register("Tween Elsewhere", 130, [](eng::Scene&) {});
    for (bool sequenced : {false, true}) {
        SCOPED_TRACE(sequenced ? "in a sequence" : "on its own");
        Driver driver;
        auto& object = driver.Spawn("Target");
        Counts counts;
        Tween move = Counted(Tween::MoveX(object.transform(), 1, 1), counts).OnStart([&counts] {
            ++counts.start;
            eng::SceneManager::LoadSceneNow("Tween Elsewhere");
        });
        if (sequenced) Sequence::Create().Append(move);
        driver.Advance(2);
        EXPECT_EQ(counts, (Counts{1, 0, 0, 0}));
        EXPECT_FALSE(move.IsActive());
    }
}

TEST(Sequences, ItemWhoseTargetIsDestroyedDropsOutAndTheRestPlays) {
    Driver driver;
    auto& doomed = driver.Spawn("Doomed");
    auto& other = driver.Spawn("Other");
    Counts item, sequence;
    Counted(Sequence::Create()
                .Append(Counted(Tween::MoveX(doomed.transform(), 1, 1), item))
                .Join(Tween::MoveX(other.transform(), 1, 1)),
            sequence);
    driver.Advance(0.5f);
    eng::Object::Destroy(doomed);
    driver.Step();
    const Counts atDestroy = item;
    driver.Advance(1);
    EXPECT_EQ(item, atDestroy);
    EXPECT_EQ(item.complete, 0);
    EXPECT_FLOAT_EQ(other.transform().position().x, 1);
    EXPECT_EQ(sequence.complete, 1);
}

TEST(Tweens, PunchAndShakeReturnToTheStartJumpLandsOnItsEnd) {
    struct Case {
        std::string name;
        std::function<Tween(eng::Transform&)> make;
        std::function<Vector3(eng::Transform&)> read;
        Vector3 end;
        float leastSwing;  // how far from both start and end it must get on the way
    };
    auto position = [](eng::Transform& t) { return t.localPosition(); };
    auto scale = [](eng::Transform& t) { return t.localScale(); };
    auto euler = [](eng::Transform& t) {
        // Signed degrees, so a swing either way reads as distance from the start's zero.
        Vector3 e = t.localEulerAngles();
        for (int i = 0; i < 3; ++i)
            if (e[i] > 180) e[i] -= 360;
        return e;
    };
    const std::vector<Case> cases = {
        {"punch position",
         [](eng::Transform& t) {
             return Tween::PunchPosition(t, {0, 1, 0}, 0.5f, 6, 1);
         },
         position,
         {2, 0, 0},
         0.5f},
        {"punch scale", [](eng::Transform& t) { return Tween::PunchScale(t, Vector3(0.2f), 0.5f, 6, 0); },
         scale, Vector3(1.5f), 0.1f},
        {"punch rotation",
         [](eng::Transform& t) {
             return Tween::PunchRotation(t, {0, 0, 30}, 0.5f, 4, 1);
         },
         euler, Vector3(0), 10},
        {"shake position",
         [](eng::Transform& t) { return Tween::ShakePosition(t, 0.5f, Vector3(1), 10, 90); },
         position,
         {2, 0, 0},
         0.2f},
        {"shake scale",
         [](eng::Transform& t) {
             return Tween::ShakeScale(t, 0.5f, {0.2f, 0.3f, 0.2f}, 10, 90, true,
                                      eng::ShakeRandomness::Harmonic);
         },
         scale, Vector3(1.5f), 0.05f},
        {"shake rotation", [](eng::Transform& t) { return Tween::ShakeRotation(t, 2, Vector3(90), 10, 90); },
         euler, Vector3(0), 10},
        {"jump",
         [](eng::Transform& t) {
             return Tween::Jump(t, {4, 0, 2}, 2, 2, 1).SetEase(Ease::Linear);
         },
         [](eng::Transform& t) { return t.position(); },
         {4, 0, 2},
         1.9f},
        {"local jump",
         [](eng::Transform& t) {
             return Tween::LocalJump(t, {0, 0, 0}, 1, 1, 0.4f);
         },
         position,
         {0, 0, 0},
         0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        auto& object = driver.Spawn(c.name, {2, 0, 0});
        eng::Transform& t = object.transform();
        t.SetLocalScale(Vector3(1.5f));
        const Vector3 start = c.read(t);
        Tween tween = c.make(t);
        float swing = 0;
        for (int frame = 0; tween.IsActive() && frame < 600; ++frame) {
            driver.Step();
            const Vector3 now = c.read(t);
            swing = std::max(swing, std::min(glm::length(now - start), glm::length(now - c.end)));
        }
        const Vector3 end = c.read(t);
        EXPECT_NEAR(end.x, c.end.x, 1e-4f);
        EXPECT_NEAR(end.y, c.end.y, 1e-4f);
        EXPECT_NEAR(end.z, c.end.z, 1e-4f);
        EXPECT_GE(swing, c.leastSwing);
    }
}

TEST(Sequences, InsertJoinPrependAndCallbacksLandWhereTheySay) {
    Driver driver;
    FrameClock clock{driver};
    auto& a = driver.Spawn("A");
    auto& b = driver.Spawn("B");
    std::vector<std::string> events;
    auto note = [&](std::string what) {
        return [&events, &clock, what] { events.push_back(what + "@" + std::to_string(clock.frame)); };
    };
    Sequence sequence =
        Sequence::Create()
            .Append(Tween::MoveX(a.transform(), 1, 1).OnStart(note("a")).OnComplete(note("/a")))
            .Insert(0.5f, Tween::MoveX(b.transform(), 1, 1).OnStart(note("b")).OnComplete(note("/b")))
            .InsertCallback(0.25f, note("call"))
            .PrependInterval(0.5f)
            .AppendCallback(note("end"))
            .OnComplete(note("done"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    clock.Step(Frames(2) + 10);
    EXPECT_EQ(events, (std::vector<std::string>{"a@30", "call@45", "b@60", "/a@90", "/b@120", "end@120",
                                                "done@120"}));
}

TEST(Sequences, LoopsReplayFromTheSameStartValues) {
    struct Case {
        LoopType type;
        float seconds;
        float y, scale;
    } cases[] = {
        {LoopType::Restart, 2.4f, 0, 1},       // each loop begins at the start values
        {LoopType::Restart, 4.2f, 150, 0.7f},  // 1.8 s into the second loop: up and stretched
        {LoopType::Yoyo, 3.0f, 150, 0.7f},     // on the way back, at 1.8 s
        {LoopType::Yoyo, 4.8f, 0, 1},
    };
    for (auto [type, seconds, y, scaleX] : cases) {
        SCOPED_TRACE("loop type " + std::to_string(static_cast<int>(type)) + " at " +
                     std::to_string(seconds));
        Driver driver;
        auto& loader = driver.Spawn("Loader");
        eng::Transform& t = loader.transform();
        Sequence::Create()
            .Append(Tween::Scale(t, {1.3f, 0.8f, 1}, 1.2f).SetEase(Ease::InCubic))
            .Append(Tween::LocalMoveY(t, 150, 0.6f).SetRelative().SetEase(Ease::OutCubic))
            .Join(Tween::Scale(t, {0.7f, 2, 1}, 0.6f).SetEase(Ease::OutCubic))
            .Append(Tween::LocalMoveY(t, -150, 0.6f).SetRelative().SetEase(Ease::InCubic))
            .Join(Tween::Scale(t, {1, 1, 1}, 0.6f).SetEase(Ease::InCubic))
            .SetLoops(-1, type)
            .SetTarget(loader);
        driver.Advance(seconds);
        EXPECT_NEAR(t.localPosition().y, y, 1e-2f);
        EXPECT_NEAR(t.localScale().x, scaleX, 1e-3f);
        EXPECT_EQ(Tweens::ActiveCount(), 1);
    }
}

TEST(Tweens, KeptTweensRestartFromTheirCapturedStart) {
    Driver driver;
    auto& icon = driver.Spawn("Icon");
    Counts counts;
    Tween punch =
        Counted(Tween::PunchScale(icon.transform(), Vector3(0.7f), 0.3f, 10, 0), counts).SetAutoKill(false);
    punch.Pause();
    driver.Advance(1);
    EXPECT_EQ(counts.start, 0) << "a paused tween does not start";
    for (int arrival = 1; arrival <= 2; ++arrival) {
        punch.Restart();
        float largest = 0;
        for (int frame = 0; !punch.IsComplete() && frame < 60; ++frame) {
            driver.Step();
            largest = std::max(largest, icon.transform().localScale().x);
        }
        EXPECT_GT(largest, 1.3f);
        EXPECT_TRUE(punch.IsActive()) << "kept after completing";
        EXPECT_FLOAT_EQ(icon.transform().localScale().x, 1);
        EXPECT_EQ(counts.complete, arrival);
    }
    EXPECT_EQ(counts.start, 1);
    EXPECT_EQ(counts.kill, 0);
}

TEST(Tweens, StaleAndNestedHandlesDoNothing) {
    Driver driver;
    auto& a = driver.Spawn("A");
    auto& b = driver.Spawn("B");
    Tween stale = Tween::MoveX(a.transform(), 1, 1);
    stale.Kill();
    driver.Step();  // its slot is free again
    Tween fresh = Tween::MoveX(b.transform(), 1, 1);
    EXPECT_EQ(fresh.id().index, stale.id().index) << "the killed tween's slot is reused";
    stale.Kill();
    stale.Pause();
    stale.SetLoops(3);
    EXPECT_FALSE(stale.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());

    Tween nested = Tween::MoveY(a.transform(), 1, 1);
    Sequence::Create().Append(nested);
    nested.Kill();
    nested.Pause();
    driver.Advance(1);
    EXPECT_FLOAT_EQ(a.transform().position().y, 1) << "the sequence still drives it";
    EXPECT_FLOAT_EQ(b.transform().position().x, 1);
}

TEST(Tweens, CallbacksMayCreateAndKillTweens) {
    Driver driver;
    auto& object = driver.Spawn("Object");
    // Each link's completion makes many tweens (so the pool grows under the running callback)
    // and the next link; the last one kills everything.
    int links = 0;
    std::function<void()> link = [&] {
        const int n = ++links;
        for (int i = 0; i < 200; ++i) Tween::Scale(object.transform(), 2, 5);
        if (n < 5)
            Tween::MoveX(object.transform(), static_cast<float>(n), 0.1f).OnComplete(link);
        else
            Tweens::KillAll();
        EXPECT_EQ(links, n) << "the callback's own state is intact";
    };
    Tween::DelayedCall(0.1f, link);
    driver.Advance(1);
    EXPECT_EQ(links, 5);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FLOAT_EQ(object.transform().position().x, 4);
}
