#include "engine/anim/AnimationEvent.h"

#include <stdexcept>

namespace eng {

void from_json(const Json& json, AnimationEvent& event) {
    event.time = json.at("time").get<float>();
    if (event.time < 0 || event.time > 1) throw std::invalid_argument("event time outside 0..1");
    event.functionName = json.at("function").get<std::string>();
    event.floatParameter = json.value("float", 0.0f);
    event.intParameter = json.value("int", 0);
    event.stringParameter = json.value("string", std::string());
}

}  // namespace eng
