#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/StateMachineBehaviours.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

using Type = AnimatorControllerParameterType;

bool KeepsTime(float normalizedTime) {
    return std::isinf(normalizedTime) && normalizedTime < 0;
}

std::string Label(int id, std::string_view name) {
    return name.empty() ? "#" + std::to_string(id) : "'" + std::string(name) + "'";
}

}  // namespace

void Animator::SetRuntimeAnimatorController(std::shared_ptr<const RuntimeAnimatorController> controller) {
    if (updating_)
        deferredController_ = std::move(controller);
    else
        Bind(std::move(controller));
}

void Animator::Bind(std::shared_ptr<const RuntimeAnimatorController> controller) {
    runtime_ = std::move(controller);
    graph_ = runtime_ ? runtime_->controller() : nullptr;
    values_.clear();
    behaviours_.clear();
    current_ = next_ = {};
    fading_ = entered_ = false;
    request_.reset();
    if (!graph_ || graph_->states.empty()) {
        graph_ = nullptr;
        return;
    }
    for (const AnimatorControllerParameter& parameter : graph_->parameters)
        values_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
    behaviours_.resize(graph_->states.size());
    for (size_t i = 0; i < graph_->states.size(); ++i)
        for (const Json& settings : graph_->states[i].behaviours)
            if (auto behaviour = StateMachineBehaviours::Create(settings))
                behaviours_[i].push_back(std::move(behaviour));
    current_ =
        StartState(std::clamp(graph_->defaultState, 0, static_cast<int>(graph_->states.size()) - 1), 0);
}

// Parameters

int Animator::ParameterIndex(int id, AnimatorControllerParameterType type, std::string_view name) const {
    if (!graph_) return -1;
    int index = graph_->FindParameter(id);
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': no parameter " + Label(id, name));
        return -1;
    }
    if (graph_->parameters[index].type != type) {
        Log::Warning("Animator on '" + gameObject().name() + "': parameter " + Label(id, name) +
                     " has another type");
        return -1;
    }
    return index;
}

Animator::Value* Animator::Parameter(int id, AnimatorControllerParameterType type, std::string_view name) {
    int index = ParameterIndex(id, type, name);
    return index < 0 ? nullptr : &values_[index];
}

const Animator::Value* Animator::Parameter(int id, AnimatorControllerParameterType type,
                                           std::string_view name) const {
    int index = ParameterIndex(id, type, name);
    return index < 0 ? nullptr : &values_[index];
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Parameter(StringToHash(name), Type::Float, name)) v->number = value;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Parameter(id, Type::Float, {})) v->number = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Parameter(StringToHash(name), Type::Int, name)) v->integer = value;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Parameter(id, Type::Int, {})) v->integer = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Parameter(StringToHash(name), Type::Bool, name)) v->flag = value;
}
void Animator::SetBool(int id, bool value) {
    if (Value* v = Parameter(id, Type::Bool, {})) v->flag = value;
}
void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Parameter(StringToHash(name), Type::Trigger, name)) v->flag = true;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Parameter(id, Type::Trigger, {})) v->flag = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Parameter(StringToHash(name), Type::Trigger, name)) v->flag = false;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Parameter(id, Type::Trigger, {})) v->flag = false;
}
float Animator::GetFloat(std::string_view name) const {
    const Value* v = Parameter(StringToHash(name), Type::Float, name);
    return v ? v->number : 0;
}
float Animator::GetFloat(int id) const {
    const Value* v = Parameter(id, Type::Float, {});
    return v ? v->number : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const Value* v = Parameter(StringToHash(name), Type::Int, name);
    return v ? v->integer : 0;
}
int Animator::GetInteger(int id) const {
    const Value* v = Parameter(id, Type::Int, {});
    return v ? v->integer : 0;
}
bool Animator::GetBool(std::string_view name) const {
    return ReadBool(StringToHash(name), name);
}
bool Animator::GetBool(int id) const {
    return ReadBool(id, {});
}

bool Animator::ReadBool(int id, std::string_view name) const {
    if (!graph_) return false;
    int index = graph_->FindParameter(id);
    if (index >= 0 && graph_->parameters[index].type == Type::Trigger) return values_[index].flag;
    const Value* v = Parameter(id, Type::Bool, name);
    return v && v->flag;
}

// Requests

bool Animator::BaseLayer(int layer) const {
    if (layer == -1 || layer == 0) return true;
    Log::Warning("Animator on '" + gameObject().name() + "': no layer " + std::to_string(layer));
    return false;
}

void Animator::Queue(std::string_view name, int stateHash, int layer, const Request& request) {
    if (!BaseLayer(layer)) return;
    if (!graph_) {
        Log::Warning("Animator on '" + gameObject().name() + "' has no controller");
        return;
    }
    Request queued = request;
    queued.state = graph_->FindState(stateHash);
    if (queued.state < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': no state " + Label(stateHash, name));
        return;
    }
    request_ = queued;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    Queue(state, StringToHash(state), layer, {.offset = normalizedTime});
}
void Animator::Play(int stateHash, int layer, float normalizedTime) {
    Queue({}, stateHash, layer, {.offset = normalizedTime});
}
void Animator::CrossFade(std::string_view state, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    Queue(state, StringToHash(state), layer,
          {.fade = true,
           .fixedDuration = false,
           .duration = normalizedTransitionDuration,
           .offset = normalizedTimeOffset});
}
void Animator::CrossFade(int stateHash, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    Queue({}, stateHash, layer,
          {.fade = true,
           .fixedDuration = false,
           .duration = normalizedTransitionDuration,
           .offset = normalizedTimeOffset});
}
void Animator::CrossFadeInFixedTime(std::string_view state, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    Queue(
        state, StringToHash(state), layer,
        {.fade = true, .duration = fixedTransitionDuration, .fixedOffset = true, .offset = fixedTimeOffset});
}
void Animator::CrossFadeInFixedTime(int stateHash, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
    Queue(
        {}, stateHash, layer,
        {.fade = true, .duration = fixedTransitionDuration, .fixedOffset = true, .offset = fixedTimeOffset});
}

void Animator::ApplyRequest(const Request& request) {
    if (fading_) {
        if (request.fade && request.state == next_.state) return;
        CompleteSwitch();
    }
    bool keep = KeepsTime(request.offset);
    if (!request.fade && keep && request.state == current_.state) return;
    Playing destination = StartState(request.state, keep ? 0 : request.offset);
    if (request.fixedOffset && !keep) {
        destination.time = destination.length > 0 ? request.offset / destination.length : 0;
        destination.previous = destination.time;
    }
    float seconds = 0;
    if (request.fade) seconds = request.fixedDuration ? request.duration : request.duration * current_.length;
    BeginSwitch(std::move(destination), seconds);
}

// State info

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!BaseLayer(layer) || current_.state < 0) return {};
    return Info(current_);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!BaseLayer(layer) || !fading_) return {};
    return Info(next_);
}

bool Animator::IsInTransition(int layer) const {
    return BaseLayer(layer) && fading_;
}

AnimatorStateInfo Animator::Info(const Playing& playing) const {
    const AnimatorState& state = graph_->states[playing.state];
    AnimatorStateInfo info;
    info.shortNameHash = state.nameHash;
    info.normalizedTime = playing.loop ? playing.time : std::clamp(playing.time, 0.0f, 1.0f);
    info.length = playing.length;
    info.speed = state.speed;
    info.speedMultiplier = playing.speedParameter >= 0 ? values_[playing.speedParameter].number : 1;
    info.loop = playing.loop;
    return info;
}

// The update

void Animator::LateUpdate() {
    Tick(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime);
}

void Animator::Tick(float deltaSeconds) {
    if (!graph_) return;
    updating_ = true;
    if (!entered_) {
        entered_ = true;
        Enter(current_);
    }
    if (request_) {
        Request request = *request_;
        request_.reset();
        ApplyRequest(request);
    }
    float step = deltaSeconds * speed;
    Advance(current_, step);
    if (fading_) {
        Advance(next_, step);
        fadeElapsed_ += std::abs(step);
    }
    SendEvents(current_);
    if (fading_) SendEvents(next_);
    if (fading_ && fadeElapsed_ >= fadeDuration_) CompleteSwitch();
    if (!fading_) TakeTransition();
    UpdateHooks(current_);
    if (fading_) UpdateHooks(next_);
    updating_ = false;
    if (deferredController_) {
        auto controller = std::move(*deferredController_);
        deferredController_.reset();
        Bind(std::move(controller));
    }
}

Animator::Playing Animator::StartState(int state, float normalizedTime) const {
    const AnimatorState& data = graph_->states[state];
    Playing playing;
    playing.state = state;
    playing.clip = runtime_->ClipOf(data);
    playing.time = playing.previous = normalizedTime;
    playing.length = playing.clip ? playing.clip->length : 0;
    playing.loop = data.loop.value_or(playing.clip && playing.clip->loop);
    playing.speedParameter = data.speedParameterHash ? graph_->FindParameter(data.speedParameterHash) : -1;
    return playing;
}

float Animator::StateSpeed(const Playing& playing) const {
    float multiplier = playing.speedParameter >= 0 ? values_[playing.speedParameter].number : 1;
    return graph_->states[playing.state].speed * multiplier;
}

void Animator::Advance(Playing& playing, float step) const {
    playing.previous = playing.time;
    if (playing.length > 0)
        playing.time += step * StateSpeed(playing) / playing.length;
    else if (step != 0)
        playing.time = std::max(playing.time, 1.0f);  // a state without length is over at once
}

// Events pass when their time lies in [previous, time) of this update, once per loop.
void Animator::SendEvents(const Playing& playing) {
    if (!playing.clip || playing.clip->events.empty() || playing.time == playing.previous) return;
    std::shared_ptr<const AnimationClip> clip = playing.clip;  // a receiver may change the state
    float from = std::min(playing.previous, playing.time);
    float to = std::max(playing.previous, playing.time);
    float firstLoop = playing.loop ? std::floor(from) : 0;
    float lastLoop = playing.loop ? std::floor(to) : 0;
    for (float loop = firstLoop; loop <= lastLoop; ++loop)
        for (const AnimationEvent& event : clip->events)
            if (float at = loop + event.time; from <= at && at < to) Send(event);
}

void Animator::Send(const AnimationEvent& event) {
    const auto& components = gameObject().components();
    // By index: a receiver may add components to the object.
    for (size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (!component->IsAlive() || component->IsDestroying()) continue;
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component))
            receiver->OnAnimationEvent(event);
    }
}

// Transitions

bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.hasExitTime) {
        bool reached;
        if (current_.loop && transition.exitTime < 1) {
            // From the exit time to the end of each loop, and in the update that wraps past it.
            float loopStart = std::floor(current_.time);
            reached =
                current_.time - loopStart >= transition.exitTime || std::floor(current_.previous) < loopStart;
        } else {
            reached = current_.time >= transition.exitTime;
        }
        if (!reached) return false;
    }
    return std::ranges::all_of(transition.conditions, [this](const AnimatorCondition& condition) {
        int index = graph_->FindParameter(condition.parameterHash);
        if (index < 0) return false;
        const Value& v = values_[index];
        float value = 0;
        switch (graph_->parameters[index].type) {
            case Type::Float:
                value = v.number;
                break;
            case Type::Int:
                value = static_cast<float>(v.integer);
                break;
            case Type::Bool:
            case Type::Trigger:
                value = v.flag ? 1.0f : 0.0f;
                break;
        }
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                return value != 0;
            case AnimatorConditionMode::IfNot:
                return value == 0;
            case AnimatorConditionMode::Greater:
                return value > condition.threshold;
            case AnimatorConditionMode::Less:
                return value < condition.threshold;
            case AnimatorConditionMode::Equals:
                return value == condition.threshold;
            case AnimatorConditionMode::NotEqual:
                return value != condition.threshold;
        }
        return false;
    });
}

bool Animator::TakeTransition() {
    for (const AnimatorTransition& transition : graph_->anyStateTransitions) {
        int destination = graph_->FindState(transition.destinationHash);
        if (destination < 0 || (destination == current_.state && !transition.canTransitionToSelf)) continue;
        if (Holds(transition)) {
            Fire(transition, destination);
            return true;
        }
    }
    for (const AnimatorTransition& transition : graph_->states[current_.state].transitions) {
        int destination = graph_->FindState(transition.destinationHash);
        if (destination >= 0 && Holds(transition)) {
            Fire(transition, destination);
            return true;
        }
    }
    return false;
}

void Animator::Fire(const AnimatorTransition& transition, int destination) {
    for (const AnimatorCondition& condition : transition.conditions)
        if (int index = graph_->FindParameter(condition.parameterHash);
            index >= 0 && graph_->parameters[index].type == Type::Trigger)
            values_[index].flag = false;
    float seconds = transition.hasFixedDuration ? transition.duration : transition.duration * current_.length;
    BeginSwitch(StartState(destination, transition.offset), seconds);
}

void Animator::BeginSwitch(Playing destination, float seconds) {
    next_ = std::move(destination);
    fading_ = true;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0;
    Enter(next_);
    if (seconds <= 0) CompleteSwitch();
}

void Animator::CompleteSwitch() {
    Exit(current_);
    current_ = std::move(next_);
    next_ = {};
    fading_ = false;
}

// State behaviours

void Animator::Enter(const Playing& playing) {
    AnimatorStateInfo info = Info(playing);
    for (const auto& behaviour : behaviours_[playing.state]) behaviour->OnStateEnter(*this, info);
}

void Animator::Exit(const Playing& playing) {
    AnimatorStateInfo info = Info(playing);
    for (const auto& behaviour : behaviours_[playing.state]) behaviour->OnStateExit(*this, info);
}

void Animator::UpdateHooks(const Playing& playing) {
    AnimatorStateInfo info = Info(playing);
    for (const auto& behaviour : behaviours_[playing.state]) behaviour->OnStateUpdate(*this, info);
}

}  // namespace eng
