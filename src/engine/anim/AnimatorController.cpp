#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationClips.h"
#include "engine/anim/AnimatorStringHash.h"

namespace eng {

namespace {

[[noreturn]] void Invalid(const std::string& what) {
    throw std::invalid_argument(what);
}

AnimatorControllerParameterType ParameterType(const std::string& type) {
    using Type = AnimatorControllerParameterType;
    if (type == "Float") return Type::Float;
    if (type == "Int") return Type::Int;
    if (type == "Bool") return Type::Bool;
    if (type == "Trigger") return Type::Trigger;
    Invalid("unknown parameter type '" + type + "'");
}

AnimatorConditionMode ConditionMode(const std::string& mode) {
    using Mode = AnimatorConditionMode;
    if (mode == "If") return Mode::If;
    if (mode == "IfNot") return Mode::IfNot;
    if (mode == "Greater") return Mode::Greater;
    if (mode == "Less") return Mode::Less;
    if (mode == "Equals") return Mode::Equals;
    if (mode == "NotEqual") return Mode::NotEqual;
    Invalid("unknown condition mode '" + mode + "'");
}

void ReadParameter(const Json& json, AnimatorController& controller) {
    auto& parameter = controller.AddParameter(json.at("name").get<std::string>(),
                                              ParameterType(json.at("type").get<std::string>()));
    switch (parameter.type) {
        case AnimatorControllerParameterType::Float:
            parameter.defaultFloat = json.value("default", 0.0f);
            break;
        case AnimatorControllerParameterType::Int:
            parameter.defaultInt = json.value("default", 0);
            break;
        case AnimatorControllerParameterType::Bool:
            parameter.defaultBool = json.value("default", false);
            break;
        case AnimatorControllerParameterType::Trigger:
            break;
    }
}

void ReadTransition(const Json& json, AnimatorTransition& transition, const AnimatorController& controller) {
    for (const Json& condition : json.value("conditions", Json::array())) {
        std::string parameter = condition.at("parameter").get<std::string>();
        if (controller.FindParameter(AnimatorStringHash(parameter)) < 0)
            Invalid("condition on unknown parameter '" + parameter + "'");
        transition.AddCondition(ConditionMode(condition.at("mode").get<std::string>()),
                                condition.value("threshold", 0.0f), parameter);
    }
    transition.hasExitTime = json.contains("exitTime");
    transition.exitTime = json.value("exitTime", 1.0f);
    transition.hasFixedDuration = json.value("fixedDuration", true);
    transition.duration = json.value("duration", 0.0f);
    transition.offset = json.value("offset", 0.0f);
    transition.canTransitionToSelf = json.value("canTransitionToSelf", false);
}

std::shared_ptr<const AnimationClip> ReadClip(const Json& json, const std::string& stateName) {
    if (json.is_string()) {
        auto clip = AnimationClips::Find(json.get<std::string>());
        if (!clip) Invalid("no clip '" + json.get<std::string>() + "'");
        return clip;
    }
    auto clip = std::make_shared<AnimationClip>(json.get<AnimationClip>());
    if (clip->name.empty()) clip->name = stateName;
    return clip;
}

void ReadState(const Json& json, AnimatorController& controller) {
    std::string name = json.at("name").get<std::string>();
    std::shared_ptr<const AnimationClip> clip;
    if (json.contains("clip")) clip = ReadClip(json["clip"], name);
    AnimatorState& state = controller.AddState(name, std::move(clip));
    state.speed = json.value("speed", 1.0f);
    if (json.contains("speedParameter")) {
        std::string parameter = json["speedParameter"].get<std::string>();
        int index = controller.FindParameter(AnimatorStringHash(parameter));
        if (index < 0 || controller.parameters[index].type != AnimatorControllerParameterType::Float)
            Invalid("speed parameter '" + parameter + "' is not a float parameter");
        state.SetSpeedParameter(parameter);
    }
    if (json.contains("loop")) state.loop = json["loop"].get<bool>();
    state.behaviours = json.value("behaviours", std::vector<Json>());
    for (const Json& behaviour : state.behaviours)
        if (!behaviour.contains("type")) Invalid("behaviour without a type in state '" + name + "'");
    for (const Json& transition : json.value("transitions", Json::array()))
        ReadTransition(transition, state.AddTransition(transition.at("to").get<std::string>()), controller);
}

void CheckDestinations(const std::vector<AnimatorTransition>& transitions,
                       const AnimatorController& controller) {
    for (const AnimatorTransition& transition : transitions)
        if (controller.FindState(transition.destinationHash) < 0)
            Invalid("transition to unknown state '" + transition.destinationState + "'");
}

}  // namespace

AnimatorControllerParameter& AnimatorController::AddParameter(std::string_view name,
                                                              AnimatorControllerParameterType type) {
    AnimatorControllerParameter& parameter = parameters.emplace_back();
    parameter.name = name;
    parameter.nameHash = AnimatorStringHash(name);
    parameter.type = type;
    return parameter;
}

AnimatorState& AnimatorController::AddState(std::string_view name,
                                            std::shared_ptr<const AnimationClip> motion) {
    AnimatorState& state = states.emplace_back();
    state.name = name;
    state.nameHash = AnimatorStringHash(name);
    state.motion = std::move(motion);
    return state;
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view destination) {
    AnimatorTransition& transition = anyStateTransitions.emplace_back();
    transition.destinationState = destination;
    transition.destinationHash = AnimatorStringHash(destination);
    return transition;
}

int AnimatorController::FindState(int nameHash) const {
    auto it = std::ranges::find(states, nameHash, &AnimatorState::nameHash);
    return it == states.end() ? -1 : static_cast<int>(it - states.begin());
}

int AnimatorController::FindParameter(int nameHash) const {
    auto it = std::ranges::find(parameters, nameHash, &AnimatorControllerParameter::nameHash);
    return it == parameters.end() ? -1 : static_cast<int>(it - parameters.begin());
}

void from_json(const Json& json, AnimatorController& controller) {
    for (const Json& parameter : json.value("parameters", Json::array()))
        ReadParameter(parameter, controller);
    for (const Json& state : json.at("states")) ReadState(state, controller);
    if (controller.states.empty()) Invalid("a controller needs a state");
    for (const Json& transition : json.value("anyState", Json::array()))
        ReadTransition(transition, controller.AddAnyStateTransition(transition.at("to").get<std::string>()),
                       controller);
    for (const AnimatorState& state : controller.states) CheckDestinations(state.transitions, controller);
    CheckDestinations(controller.anyStateTransitions, controller);
    if (json.contains("defaultState")) {
        std::string name = json["defaultState"].get<std::string>();
        controller.defaultState = controller.FindState(AnimatorStringHash(name));
        if (controller.defaultState < 0) Invalid("unknown default state '" + name + "'");
    }
}

}  // namespace eng
