#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <stdexcept>

namespace eng {

void from_json(const Json& json, AnimationClip& clip) {
    clip.name = json.value("name", std::string());
    clip.length = json.at("length").get<float>();
    if (clip.length < 0) throw std::invalid_argument("negative clip length");
    clip.loop = json.value("loop", false);
    clip.events = json.value("events", std::vector<AnimationEvent>());
    std::ranges::stable_sort(clip.events, {}, &AnimationEvent::time);
}

}  // namespace eng
