#pragma once
#include <string>

#include "engine/assets/Json.h"

namespace eng {

// A named call a clip makes at a point of its playback, with optional arguments.
struct AnimationEvent {
    float time = 0;  // normalised: 0 is the clip's start, 1 its end
    std::string functionName;
    float floatParameter = 0;
    int intParameter = 0;
    std::string stringParameter;
};

// {"time": 0.5, "function": "DoAttack", "float": 1, "int": 0, "string": ""}
void from_json(const Json& json, AnimationEvent& event);

}  // namespace eng
