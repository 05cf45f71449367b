#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

// The first component on `object` implementing the interface I, or null.
template <class I>
eng::Component* FindImplementation(eng::GameObject* object) {
    if (!object) return nullptr;
    for (const auto& component : object->components())
        if (component->IsAlive() && dynamic_cast<I*>(component.get())) return component.get();
    return nullptr;
}

}  // namespace TolvaneEngine
