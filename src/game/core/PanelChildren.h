#pragma once
#include <string_view>

#include "engine/core/GameObject.h"

// Panels and prefab builders reach the pieces of a prefab by path below one of its objects. The
// pointer forms take a parent that may be missing and find nothing below it.
namespace PanelChildren {

inline eng::GameObject* Object(const eng::GameObject& parent, std::string_view path) {
    eng::Transform* child = parent.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

inline eng::GameObject* Object(const eng::GameObject* parent, std::string_view path) {
    return parent ? Object(*parent, path) : nullptr;
}

template <class T>
T* Component(const eng::GameObject& parent, std::string_view path) {
    eng::GameObject* child = Object(parent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

template <class T>
T* Component(const eng::GameObject* parent, std::string_view path) {
    return parent ? Component<T>(*parent, path) : nullptr;
}

inline void SetShown(const eng::GameObject& parent, std::string_view path, bool shown) {
    if (eng::GameObject* child = Object(parent, path)) child->SetActive(shown);
}

inline void SetShown(const eng::GameObject* parent, std::string_view path, bool shown) {
    if (parent) SetShown(*parent, path, shown);
}

}  // namespace PanelChildren
