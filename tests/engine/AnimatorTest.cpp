#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/StateMachineBehaviours.h"
#include "engine/assets/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"

using eng::AnimationClip;
using eng::AnimationEvent;
using eng::Animator;
using eng::AnimatorConditionMode;
using eng::AnimatorController;
using eng::AnimatorControllerParameterType;
using eng::AnimatorOverrideController;
using eng::AnimatorUpdateMode;
using eng::Json;
using eng::testing::Driver;

// Counts heap allocations while a test asks for it, so the animators' frame cost can be checked.
namespace {
std::atomic<bool> countingAllocations = false;
std::atomic<long> allocations = 0;
}  // namespace

// Takes from malloc, which the standard operator delete returns to. Sanitizer builds keep their
// own allocator, so the count is only taken in plain builds.
#if !defined(__SANITIZE_ADDRESS__)
#define COUNTS_ALLOCATIONS 1
void* operator new(std::size_t size) {
    if (countingAllocations) ++allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
#endif

namespace {

// Exactly representable, so fades and clips end on a known frame.
constexpr float kStep = 0.125f;

std::shared_ptr<const AnimationClip> Clip(std::string name, float length, bool loop = false,
                                          std::vector<AnimationEvent> events = {}) {
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length, loop, std::move(events)});
}

// Notes every hook of the state it is attached to: "enter Run", "update Idle", "exit Idle".
std::vector<std::string> hooks;

class HookRecorder : public eng::StateMachineBehaviour {
public:
    explicit HookRecorder(std::string state) : state_(std::move(state)) {}
    void OnStateEnter(Animator&, const eng::AnimatorStateInfo&) override {
        hooks.push_back("enter " + state_);
    }
    void OnStateUpdate(Animator&, const eng::AnimatorStateInfo&) override {
        hooks.push_back("update " + state_);
    }
    void OnStateExit(Animator&, const eng::AnimatorStateInfo&) override { hooks.push_back("exit " + state_); }

private:
    std::string state_;
};

// Counts its updates and remembers the last normalised time it saw, without allocating.
class UpdateCounter : public eng::StateMachineBehaviour {
public:
    static inline std::vector<UpdateCounter*> made;
    int updates = 0;
    float lastTime = -1;
    UpdateCounter() { made.push_back(this); }
    ~UpdateCounter() override { std::erase(made, this); }
    void OnStateUpdate(Animator&, const eng::AnimatorStateInfo& info) override {
        ++updates;
        lastTime = info.normalizedTime;
    }
};

const bool registered = [] {
    eng::StateMachineBehaviours::Register("HookRecorder", [](const Json& settings) {
        return std::make_unique<HookRecorder>(settings.at("state").get<std::string>());
    });
    eng::StateMachineBehaviours::Register("UpdateCounter",
                                          [](const Json&) { return std::make_unique<UpdateCounter>(); });
    return true;
}();

Json Recorded(const std::string& state) {
    return Json{{"type", "HookRecorder"}, {"state", state}};
}

std::vector<std::string> EntersAndExits() {
    std::vector<std::string> kept;
    std::ranges::copy_if(hooks, std::back_inserter(kept),
                         [](const std::string& h) { return !h.starts_with("update"); });
    return kept;
}

class EventLog : public eng::Component, public eng::IAnimationEventReceiver {
public:
    std::vector<AnimationEvent> received;
    int count = 0;
    bool keep = true;
    void OnAnimationEvent(const AnimationEvent& event) override {
        ++count;
        if (keep) received.push_back(event);
    }
    int Count(const std::string& function) const {
        return static_cast<int>(std::ranges::count(received, function, &AnimationEvent::functionName));
    }
};

Animator& SpawnAnimator(Driver& driver, std::shared_ptr<const eng::RuntimeAnimatorController> controller,
                        std::string name = "Hero") {
    auto& animator = driver.Spawn<Animator>(std::move(name));
    animator.SetRuntimeAnimatorController(std::move(controller));
    return animator;
}

bool InState(const Animator& animator, const char* state) {
    return animator.GetCurrentAnimatorStateInfo().IsName(state);
}

// Points Resources at a folder of the test's own, for the length of the test.
class TestResources {
public:
    explicit TestResources(const Driver& driver)
        : previous_(eng::Resources::Root()), root_(driver.dataDir() + "/Resources") {
        eng::Resources::SetRoot(root_);
    }
    ~TestResources() { eng::Resources::SetRoot(previous_); }
    void Write(const std::string& path, const Json& json) const {
        std::filesystem::path file = root_ + "/" + path + ".json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << json.dump();
    }

private:
    std::string previous_;
    std::string root_;
};

}  // namespace

TEST(Animator, ParametersReadTheSameByNameAndByHash) {
    Driver driver;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Speed", AnimatorControllerParameterType::Float).defaultFloat = 0.5f;
    controller->AddParameter("Count", AnimatorControllerParameterType::Int).defaultInt = 3;
    controller->AddParameter("Grounded", AnimatorControllerParameterType::Bool).defaultBool = true;
    controller->AddParameter("Jump", AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle");
    auto& animator = SpawnAnimator(driver, controller);

    EXPECT_EQ(animator.GetFloat("Speed"), 0.5f);
    EXPECT_EQ(animator.GetInteger("Count"), 3);
    EXPECT_TRUE(animator.GetBool("Grounded"));
    EXPECT_FALSE(animator.GetBool("Jump"));

    animator.SetFloat(Animator::StringToHash("Speed"), 2.5f);
    animator.SetInteger("Count", 7);
    animator.SetBool(Animator::StringToHash("Grounded"), false);
    animator.SetTrigger("Jump");
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger(Animator::StringToHash("Count")), 7);
    EXPECT_FALSE(animator.GetBool("Grounded"));
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Jump")));
    animator.ResetTrigger(Animator::StringToHash("Jump"));
    EXPECT_FALSE(animator.GetBool("Jump"));

    animator.SetFloat("Missing", 1);
    EXPECT_TRUE(driver.LogContains("no parameter 'Missing'"));
    EXPECT_EQ(animator.GetFloat("Missing"), 0);
    animator.SetInteger("Speed", 9);
    EXPECT_TRUE(driver.LogContains("parameter 'Speed' has another type"));
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
}

TEST(Animator, TriggerTakesItsTransitionOnceAndIsConsumed) {
    Driver driver;
    hooks.clear();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
    controller->AddState("Idle", Clip("Idle", 1, true))
        .AddTransition("Swing")
        .AddCondition(AnimatorConditionMode::If, 0, "Attack");
    auto& swing = controller->AddState("Swing", Clip("Swing", 0.5f));
    swing.behaviours.push_back(Recorded("Swing"));
    swing.AddTransition("Idle").hasExitTime = true;
    auto& animator = SpawnAnimator(driver, controller);
    driver.Step(1, kStep);

    animator.SetTrigger("Attack");
    driver.Step(1, kStep);
    EXPECT_TRUE(InState(animator, "Swing"));
    EXPECT_FALSE(animator.GetBool("Attack")) << "taking the transition clears the trigger";

    animator.SetTrigger("Attack");  // nothing leaves Swing on it: it waits for Idle
    driver.Step(4, kStep);
    EXPECT_TRUE(InState(animator, "Idle")) << "Swing has played to its end";
    EXPECT_TRUE(animator.GetBool("Attack"));
    driver.Step(1, kStep);
    EXPECT_TRUE(InState(animator, "Swing"));
    EXPECT_FALSE(animator.GetBool("Attack"));
    driver.Step(12, kStep);
    EXPECT_TRUE(InState(animator, "Idle"));
    EXPECT_EQ(std::ranges::count(hooks, std::string("enter Swing")), 2);
}

TEST(Animator, CrossFadeEntersAtOnceAndLeavesWhenItsDurationHasPassed) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> fade;
    } cases[] = {
        {"fixed 0.5 s", [](Animator& a) { a.CrossFadeInFixedTime("Run", 0.5f); }},
        {"a quarter of Idle's 2 s", [](Animator& a) { a.CrossFade("Run", 0.25f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        hooks.clear();
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Idle", Clip("Idle", 2, true)).behaviours.push_back(Recorded("Idle"));
        controller->AddState("Run", Clip("Run", 1, true)).behaviours.push_back(Recorded("Run"));
        auto& animator = SpawnAnimator(driver, controller);
        driver.Step(1, kStep);
        hooks.clear();

        c.fade(animator);
        driver.Step(1, kStep);
        EXPECT_EQ(hooks, (std::vector<std::string>{"enter Run", "update Idle", "update Run"}));
        EXPECT_TRUE(animator.IsInTransition());
        EXPECT_TRUE(animator.GetNextAnimatorStateInfo().IsName("Run"));
        driver.Step(2, kStep);
        EXPECT_TRUE(animator.IsInTransition()) << "0.375 s into the fade";
        EXPECT_TRUE(InState(animator, "Idle"));

        driver.Step(1, kStep);
        EXPECT_FALSE(animator.IsInTransition());
        EXPECT_TRUE(InState(animator, "Run"));
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f)
            << "Run played during the fade";
        EXPECT_EQ(EntersAndExits(), (std::vector<std::string>{"enter Run", "exit Idle"}));
        EXPECT_EQ(hooks.back(), "update Run");
    }
}

TEST(Animator, NormalizedTimeFollowsClipLengthAndSpeeds) {
    struct Case {
        float length, stateSpeed, animatorSpeed, speedParameter;
        int frames;
        float normalized;
    } cases[] = {
        {2, 1, 1, 1, 4, 0.25f},    {2, 2, 1, 1, 4, 0.5f},     {1, 1, 0.5f, 1, 4, 0.25f},
        {1, 1, 1, 1.5f, 4, 0.75f}, {4, 0.5f, 2, 1, 8, 0.25f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "length " << c.length << ", state speed " << c.stateSpeed << ", animator speed "
                     << c.animatorSpeed << ", multiplier " << c.speedParameter);
        Driver driver;
        auto controller = std::make_shared<AnimatorController>();
        controller->AddParameter("Haste", AnimatorControllerParameterType::Float).defaultFloat =
            c.speedParameter;
        auto& state = controller->AddState("Walk", Clip("Walk", c.length));
        state.speed = c.stateSpeed;
        state.SetSpeedParameter("Haste");
        auto& animator = SpawnAnimator(driver, controller);
        animator.speed = c.animatorSpeed;

        driver.Step(c.frames, kStep);
        auto info = animator.GetCurrentAnimatorStateInfo();
        EXPECT_FLOAT_EQ(info.normalizedTime, c.normalized);
        EXPECT_EQ(info.length, c.length);
        EXPECT_EQ(info.speed, c.stateSpeed);
        EXPECT_EQ(info.speedMultiplier, c.speedParameter);
    }
}

TEST(Animator, LoopingStateCountsLoopsAndANonLoopingOneStopsAtItsEnd) {
    struct Case {
        const char* name;
        bool clipLoops;
        std::optional<bool> stateLoops;
        float normalized;
    } cases[] = {
        {"looping clip", true, std::nullopt, 2.5f},
        {"one-shot clip", false, std::nullopt, 1},
        {"one-shot clip in a looping state", false, true, 2.5f},
        {"looping clip in a one-shot state", true, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Driver driver;
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Spin", Clip("Spin", 1, c.clipLoops)).loop = c.stateLoops;
        auto& animator = SpawnAnimator(driver, controller);
        driver.Step(20, kStep);
        auto info = animator.GetCurrentAnimatorStateInfo();
        EXPECT_FLOAT_EQ(info.normalizedTime, c.normalized);
        EXPECT_EQ(info.loop, c.normalized > 1);
    }
}

TEST(Animator, ClipEventsFireOncePerPassWhateverTheFrameRate) {
    struct Case {
        bool loop;
        float step;
        int hits, starts;
    } cases[] = {
        {true, 1 / 60.0f, 4, 4},  {true, kStep, 4, 4}, {true, 0.3f, 4, 4},
        {false, 1 / 60.0f, 1, 1}, {false, 0.3f, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.loop ? "looping" : "one-shot") << " at step " << c.step);
        Driver driver;
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState(
            "Chop", Clip("Chop", 1, c.loop, {{0.5f, "Hit", 2.5f, 3, "axe"}, {0, "Start", 0, 0, ""}}));
        auto& animator = SpawnAnimator(driver, controller);
        auto& log = animator.gameObject().AddComponent<EventLog>();

        driver.Advance(3.6f, c.step);
        EXPECT_EQ(log.Count("Hit"), c.hits);
        EXPECT_EQ(log.Count("Start"), c.starts);
        ASSERT_FALSE(log.received.empty());
        auto hit = std::ranges::find(log.received, std::string("Hit"), &AnimationEvent::functionName);
        ASSERT_NE(hit, log.received.end());
        EXPECT_EQ(hit->floatParameter, 2.5f);
        EXPECT_EQ(hit->intParameter, 3);
        EXPECT_EQ(hit->stringParameter, "axe");
    }
}

TEST(Animator, OverrideControllerSwapsClipLengthsAndEvents) {
    Driver driver;
    auto base = std::make_shared<AnimatorController>();
    base->AddState("Idle", Clip("Idle", 1, true));
    base->AddState("Attack", Clip("Hero_Attack", 1));
    auto axe = std::make_shared<AnimatorOverrideController>();
    axe->runtimeAnimatorController = base;
    axe->overrides["Hero_Attack"] = Clip("Axe_Attack", 0.5f, false, {{0.5f, "Hit", 0, 0, ""}});

    auto& plain = SpawnAnimator(driver, base, "Plain");
    auto& armed = SpawnAnimator(driver, axe, "Armed");
    auto& events = armed.gameObject().AddComponent<EventLog>();
    plain.Play("Attack");
    armed.Play("Attack");
    driver.Step(2, kStep);

    EXPECT_FLOAT_EQ(plain.GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(armed.GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
    EXPECT_EQ(armed.GetCurrentAnimatorStateInfo().length, 0.5f);
    EXPECT_EQ(events.Count("Hit"), 0) << "an event fires once its time has been passed";
    driver.Step(1, kStep);
    EXPECT_EQ(events.Count("Hit"), 1);

    std::vector<std::string> names;
    for (const auto& clip : axe->animationClips()) names.push_back(clip->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Axe_Attack"}));
}

TEST(Animator, FollowsScaledTimeUnlessSetToUnscaled) {
    struct Case {
        AnimatorUpdateMode mode;
        float timeScale, normalized;
    } cases[] = {
        {AnimatorUpdateMode::Normal, 1, 0.5f},
        {AnimatorUpdateMode::Normal, 0.5f, 0.25f},
        {AnimatorUpdateMode::Normal, 0, 0},
        {AnimatorUpdateMode::UnscaledTime, 0, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << ", unscaled "
                                        << (c.mode == AnimatorUpdateMode::UnscaledTime));
        Driver driver;
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Wave", Clip("Wave", 1, true));
        auto& animator = SpawnAnimator(driver, controller);
        animator.updateMode = c.mode;
        eng::Time::timeScale = c.timeScale;
        driver.Step(4, kStep);
        EXPECT_FLOAT_EQ(animator.GetCurrentAnimatorStateInfo().normalizedTime, c.normalized);
    }
}

TEST(Animator, ExitTimeTransitionWaitsForTheSourceToPlayThatFar) {
    Driver driver;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Tired", AnimatorControllerParameterType::Bool);
    auto& walk = controller->AddState("Walk", Clip("Walk", 1, true));
    auto& rest = walk.AddTransition("Rest");
    rest.hasExitTime = true;
    rest.exitTime = 0.75f;
    rest.AddCondition(AnimatorConditionMode::If, 0, "Tired");
    controller->AddState("Rest", Clip("Rest", 1, true));
    auto& animator = SpawnAnimator(driver, controller);

    driver.Step(9, kStep);  // 1.125: second loop, before 0.75 of it
    animator.SetBool("Tired", true);
    driver.Step(4, kStep);
    EXPECT_TRUE(InState(animator, "Walk")) << "at 1.625";
    driver.Step(1, kStep);
    EXPECT_TRUE(InState(animator, "Rest")) << "at 1.75";
}

TEST(Animator, BehavioursAreMadePerAnimatorAndSeeTheStateTime) {
    Driver driver;
    UpdateCounter::made.clear();
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Gather", Clip("Gather", 1, true))
        .behaviours.push_back(Json{{"type", "UpdateCounter"}});
    SpawnAnimator(driver, controller, "Worker A");
    driver.Step(3, kStep);
    SpawnAnimator(driver, controller, "Worker B");
    driver.Step(1, kStep);

    ASSERT_EQ(UpdateCounter::made.size(), 2u);
    EXPECT_EQ(UpdateCounter::made[0]->updates, 4);
    EXPECT_FLOAT_EQ(UpdateCounter::made[0]->lastTime, 0.5f);
    EXPECT_EQ(UpdateCounter::made[1]->updates, 1);
    EXPECT_FLOAT_EQ(UpdateCounter::made[1]->lastTime, 0.125f);
}

TEST(Animator, ControllersAndClipsLoadFromJsonAndAreShared) {
    Driver driver;
    TestResources resources(driver);
    resources.Write("Animation/Clips/Idle", {{"length", 1}, {"loop", true}});
    resources.Write("Animation/Clips/Swing",
                    {{"length", 0.5}, {"events", {{{"time", 0.5}, {"function", "Hit"}, {"float", 1.5}}}}});
    resources.Write("Animation/Hero", Json::parse(R"({
        "parameters": [{"name": "Move", "type": "Float"}, {"name": "Attack", "type": "Trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Swing", "clip": "Swing", "transitions": [{"to": "Idle", "exitTime": 1}]},
            {"name": "Idle", "clip": "Idle",
             "transitions": [{"to": "Run", "duration": 0.25, "fixedDuration": false,
                              "conditions": [{"parameter": "Move", "mode": "Greater", "threshold": 0.1}]}]},
            {"name": "Run", "clip": {"length": 0.8, "loop": true}, "speed": 2}
        ],
        "anyState": [{"to": "Swing", "conditions": [{"parameter": "Attack", "mode": "If"}]}]
    })"));
    resources.Write("Animation/HeroAxe",
                    {{"controller", "Animation/Hero"}, {"clips", {{"Swing", {{"length", 0.25}}}}}});
    resources.Write("Animation/Broken",
                    {{"states", {{{"name", "Idle"}, {"transitions", {{{"to", "Nowhere"}}}}}}}});

    auto hero = eng::Resources::Load<AnimatorController>("Animation/Hero");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero, eng::Resources::Load<AnimatorController>("Animation/Hero")) << "one shared instance";
    EXPECT_EQ(hero->name, "Hero");
    auto axe = eng::Resources::Load<AnimatorOverrideController>("Animation/HeroAxe");
    ASSERT_TRUE(axe);
    EXPECT_EQ(axe->runtimeAnimatorController, hero);
    EXPECT_EQ(eng::Resources::Load<AnimatorController>("Animation/Broken"), nullptr);
    EXPECT_TRUE(driver.LogContains("transition to unknown state 'Nowhere'"));

    auto& animator = SpawnAnimator(driver, axe);
    auto& events = animator.gameObject().AddComponent<EventLog>();
    driver.Step(1, kStep);
    EXPECT_TRUE(InState(animator, "Idle")) << "the default state, not the first";
    animator.SetFloat("Move", 1);
    driver.Step(1, kStep);
    EXPECT_TRUE(animator.GetNextAnimatorStateInfo().IsName("Run"));
    driver.Step(2, kStep);  // a quarter of Idle's second
    EXPECT_TRUE(InState(animator, "Run"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().speed, 2);

    animator.SetTrigger("Attack");
    driver.Step(1, kStep);
    EXPECT_TRUE(InState(animator, "Swing"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo().length, 0.25f) << "the axe's swing";
    driver.Step(2, kStep);
    EXPECT_TRUE(InState(animator, "Idle")) << "the swing is over";
    driver.Step(3, kStep);
    EXPECT_TRUE(InState(animator, "Run")) << "Move is still set";
    EXPECT_EQ(events.Count("Hit"), 0) << "the override's clip has no events";
}

TEST(Animator, HundredsOfAnimatorsStepWithoutAllocating) {
#if !defined(COUNTS_ALLOCATIONS)
    GTEST_SKIP() << "allocations are not counted under the sanitizers";
#endif
    Driver driver;
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("Move", AnimatorControllerParameterType::Float);
    controller->AddParameter("Attack", AnimatorControllerParameterType::Trigger);
    auto& idle = controller->AddState("Idle", Clip("Idle", 0.5f, true, {{0.25f, "Step", 0, 0, ""}}));
    idle.behaviours.push_back(Json{{"type", "UpdateCounter"}});
    idle.AddTransition("Run").AddCondition(AnimatorConditionMode::Greater, 0.5f, "Move");
    auto& run = controller->AddState("Run", Clip("Run", 0.4f, true, {{0.5f, "Step", 0, 0, ""}}));
    run.AddTransition("Idle").AddCondition(AnimatorConditionMode::Less, 0.5f, "Move").duration = 0.1f;
    controller->AddAnyStateTransition("Swing").AddCondition(AnimatorConditionMode::If, 0, "Attack");
    controller->AddState("Swing", Clip("Swing", 0.3f, false, {{0.5f, "Hit", 0, 0, ""}}))
        .AddTransition("Idle")
        .hasExitTime = true;

    std::vector<Animator*> animators;
    std::vector<EventLog*> logs;
    for (int i = 0; i < 300; ++i) {
        animators.push_back(&SpawnAnimator(driver, controller, "Unit"));
        logs.push_back(&animators.back()->gameObject().AddComponent<EventLog>());
        logs.back()->keep = false;
    }
    driver.Step(2);

    const int move = Animator::StringToHash("Move"), attack = Animator::StringToHash("Attack");
    eng::Time::deltaTime = 1 / 60.0f;
    allocations = 0;
    countingAllocations = true;
    for (int frame = 0; frame < 120; ++frame) {
        for (size_t i = 0; i < animators.size(); ++i) {
            animators[i]->SetFloat(move, (frame / 30 + i) % 2 ? 1.0f : 0.0f);
            if ((frame + i) % 45 == 0) animators[i]->SetTrigger(attack);
            animators[i]->LateUpdate();
        }
    }
    countingAllocations = false;
    EXPECT_EQ(allocations, 0);
    EXPECT_GT(logs.front()->count, 0);
}
