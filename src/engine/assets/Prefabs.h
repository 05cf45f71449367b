#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
class Transform;

// Templates for objects, registered by name. A factory fills the fresh root object (components,
// children, fields); Awake runs once it returns.
class Prefabs {
public:
    using Factory = std::function<void(GameObject&)>;
    static void Register(std::string name, Factory factory);
    static bool Has(std::string_view name);
};

// The copy is named after the prefab with "(Clone)" appended; null for an unknown prefab.
GameObject* Instantiate(std::string_view prefab, Vector3 position = Vector3(0),
                        Quaternion rotation = IdentityRotation(), Transform* parent = nullptr);
GameObject* Instantiate(std::string_view prefab, Transform* parent);

}  // namespace eng
