#pragma once
#include <string_view>

#include "engine/core/GameObject.h"

// Panels and prefab builders reach the pieces of a prefab by path below one of its objects.
namespace PanelChildren {

inline eng::GameObject* Object(eng::GameObject& parent, std::string_view path) {
    eng::Transform* child = parent.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

template <class T>
T* Component(eng::GameObject& parent, std::string_view path) {
    eng::GameObject* child = Object(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

inline void SetShown(eng::GameObject& parent, std::string_view path, bool shown) {
    if (eng::GameObject* child = Object(parent, path)) child->SetActive(shown);
}

}  // namespace PanelChildren
