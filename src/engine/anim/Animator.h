#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorControllerParameterType.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorStringHash.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"

namespace eng {

class AnimatorController;
struct AnimationEvent;
struct AnimatorTransition;

// Plays a controller on its object: parameters, transitions, cross-fades, state behaviours and
// clip events. It advances in LateUpdate, after the game's Updates have set its parameters.
//
// Each update, in this order:
//   1. the first update enters the default state (its behaviours' OnStateEnter);
//   2. the last Play or CrossFade requested since the previous update is applied;
//   3. the current state (and, during a fade, the next one) advance by the frame's time times
//      `speed`; a fade's own clock advances by the same amount;
//   4. clip events whose time was passed are sent, the current state's before the next one's;
//   5. a fade whose duration has elapsed completes;
//   6. when no fade is running, the first transition that holds is taken (any-state ones first,
//      then the current state's, each in order); at most one per update;
//   7. OnStateUpdate runs for the current state, then for the next one during a fade.
// A switch enters its destination (OnStateEnter) when it starts and leaves the source
// (OnStateExit) when it completes; a switch without a fade does both in the same update, enter
// first. Play or CrossFade during a fade first completes that fade, except a CrossFade to the
// fade's own destination, which is ignored. Transitions are not tested during a fade.
// An exit time is reached once the state has played that far; below 1 on a looping state, from
// that point of each loop to the loop's end. An event fires in the update whose advance passes
// its time (the start of the advance included, its end not), once per loop.
//
// Clip events go to every live component of this object that implements IAnimationEventReceiver,
// enabled or not. Assigning a controller resets the parameters to their defaults and restarts at
// the default state without exit hooks; assigned during the animator's own update (from a hook
// or an event), it takes effect once that update ends.
class Animator : public Component {
public:
    static constexpr int StringToHash(std::string_view name) { return AnimatorStringHash(name); }
    // For Play: start from the beginning unless the state is already the current one.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    float speed = 1;  // multiplies every state's speed
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    const std::shared_ptr<const RuntimeAnimatorController>& runtimeAnimatorController() const {
        return runtime_;
    }
    void SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller);

    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    bool GetBool(std::string_view name) const;  // also a trigger's state
    bool GetBool(int id) const;

    // There is one layer: `layer` is -1 or 0.
    void Play(std::string_view state, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // The duration is a fraction of the current state's clip length.
    void CrossFade(std::string_view state, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFade(int stateHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0);
    void CrossFadeInFixedTime(std::string_view state, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);
    void CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0);

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The fade's destination; empty (hash 0) when no fade runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    void LateUpdate() override;

private:
    struct Value {
        float number = 0;
        int integer = 0;
        bool flag = false;
    };
    // One state being played.
    struct Playing {
        int state = -1;  // index into the controller's states
        std::shared_ptr<const AnimationClip> clip;
        float time = 0;      // normalised, neither wrapped nor clamped
        float previous = 0;  // at the previous update: the window for events and exit times
        float length = 0;
        bool loop = false;
        int speedParameter = -1;
    };
    struct Request {
        int state = -1;
        bool fade = false;
        bool fixedDuration = true;
        float duration = 0;
        bool fixedOffset = false;
        float offset = 0;
    };

    void Bind(std::shared_ptr<const RuntimeAnimatorController> controller);
    void Tick(float deltaSeconds);
    void Queue(std::string_view name, int stateHash, int layer, const Request& request);
    void ApplyRequest(const Request& request);
    Playing StartState(int state, float normalizedTime) const;
    void Advance(Playing& playing, float step) const;
    float StateSpeed(const Playing& playing) const;
    AnimatorStateInfo Info(const Playing& playing) const;
    void SendEvents(const Playing& playing);
    void Send(const AnimationEvent& event);
    bool Holds(const AnimatorTransition& transition) const;
    bool TakeTransition();
    void Fire(const AnimatorTransition& transition, int destination);
    void BeginSwitch(Playing destination, float seconds);
    void CompleteSwitch();
    void Enter(const Playing& playing);
    void Exit(const Playing& playing);
    void UpdateHooks(const Playing& playing);

    Value* Parameter(int id, AnimatorControllerParameterType type, std::string_view name);
    const Value* Parameter(int id, AnimatorControllerParameterType type, std::string_view name) const;
    bool ReadBool(int id, std::string_view name) const;
    int ParameterIndex(int id, AnimatorControllerParameterType type, std::string_view name) const;
    bool BaseLayer(int layer) const;

    std::shared_ptr<const RuntimeAnimatorController> runtime_;
    const AnimatorController* graph_ = nullptr;
    std::vector<Value> values_;  // parallel to the controller's parameters
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    Playing current_;
    Playing next_;
    bool fading_ = false;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool entered_ = false;
    std::optional<Request> request_;
    bool updating_ = false;
    std::optional<std::shared_ptr<const RuntimeAnimatorController>> deferredController_;
};

}  // namespace eng
