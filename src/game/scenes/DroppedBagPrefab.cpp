#include "game/scenes/DroppedBagPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"

namespace {

constexpr eng::Color kSackColor{0.55f, 0.38f, 0.2f, 1};

void BuildDroppedBag(eng::GameObject& root) {
    auto& trigger = root.AddComponent<eng::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.7f;
    auto& sack = eng::GameObject::Create("Sack", &root.transform());
    sack.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
    auto& renderer = sack.AddComponent<eng::MeshRenderer>();
    renderer.mesh = "sphere";
    renderer.color = kSackColor;
}

}  // namespace

void DroppedBagPrefab::Register() {
    eng::Prefabs::Register("DroppedBag", BuildDroppedBag);
}
