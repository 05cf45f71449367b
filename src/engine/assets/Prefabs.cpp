#include "engine/assets/Prefabs.h"

#include <map>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
std::map<std::string, Prefabs::Factory, std::less<>>& Registered() {
    static std::map<std::string, Prefabs::Factory, std::less<>> prefabs;
    return prefabs;
}
}  // namespace

void Prefabs::Register(std::string name, Factory factory) {
    Registered()[std::move(name)] = std::move(factory);
}

bool Prefabs::Has(std::string_view name) {
    return Registered().contains(name);
}

GameObject* Instantiate(std::string_view prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    auto it = Registered().find(prefab);
    if (it == Registered().end()) {
        Log::Error("no prefab named '" + std::string(prefab) + "'");
        return nullptr;
    }
    Registry& registry = Application::Current().registry();
    registry.BeginBatch();
    GameObject& object = GameObject::Create(std::string(prefab) + "(Clone)", parent);
    object.transform().SetPositionAndRotation(position, rotation);
    it->second(object);
    registry.EndBatch();
    return &object;
}

GameObject* Instantiate(std::string_view prefab, Transform* parent) {
    Vector3 position = parent ? parent->position() : Vector3(0);
    Quaternion rotation = parent ? parent->rotation() : IdentityRotation();
    return Instantiate(prefab, position, rotation, parent);
}

}  // namespace eng
