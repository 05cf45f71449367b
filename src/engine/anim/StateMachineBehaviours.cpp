#include "engine/anim/StateMachineBehaviours.h"

#include <map>

#include "engine/core/Log.h"

namespace eng {

namespace {
std::map<std::string, StateMachineBehaviours::Factory, std::less<>>& Registered() {
    static std::map<std::string, StateMachineBehaviours::Factory, std::less<>> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviours::Register(std::string type, Factory factory) {
    Registered()[std::move(type)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(const Json& settings) {
    std::string type = settings.value("type", std::string());
    auto it = Registered().find(type);
    if (it == Registered().end()) {
        Log::Error("no state machine behaviour named '" + type + "'");
        return nullptr;
    }
    return it->second(settings);
}

}  // namespace eng
