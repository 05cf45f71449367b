#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/assets/Json.h"

namespace eng {

// The timing of one animation: how long it plays, whether it loops, and the events it raises.
struct AnimationClip {
    std::string name;
    float length = 0;  // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events;  // in time order
};

// {"name": "Attack1", "length": 0.75, "loop": false, "events": [...]}; the name defaults to the
// file's. Events are sorted by time.
void from_json(const Json& json, AnimationClip& clip);

}  // namespace eng
