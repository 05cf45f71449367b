#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/StateMachineBehaviour.h"
#include "engine/assets/Json.h"

namespace eng {

// Behaviour types by name, so that controllers authored as data can name them. A factory
// receives the behaviour's object from the controller ({"type": ..., its settings}).
class StateMachineBehaviours {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const Json& settings)>;

    static void Register(std::string type, Factory factory);
    // Null, with a log line, for an unregistered type.
    static std::unique_ptr<StateMachineBehaviour> Create(const Json& settings);
};

}  // namespace eng
