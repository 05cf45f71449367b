#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// Shows a floating-number template with a text at a world position.
class FloatingNumberSpawner : public eng::Component {
public:
    std::string numberTemplate = "Number Splash Material";

    // Null when the template is not registered.
    eng::GameObject* Spawn(eng::Vector3 position, std::string text) const;
};
