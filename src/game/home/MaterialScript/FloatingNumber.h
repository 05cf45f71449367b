#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

// Shows a floating-number template: a rising text with an "Icon" child.
struct FloatingNumber {
    // Null when the template is not registered.
    static eng::GameObject* Show(const std::string& prefab, eng::Vector3 position, std::string text,
                                 std::string icon);
    // Puts the sprite on a shown number's "Icon"; nothing for a null number.
    static void SetIcon(eng::GameObject* number, std::string icon);
};
