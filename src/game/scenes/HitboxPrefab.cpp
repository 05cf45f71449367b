#include "game/scenes/HitboxPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/Hitbox.h"

namespace {

// Reaches a little ahead of the fire point, wide enough for a swing.
const eng::Vector3 kSize{1.4f, 1.5f, 1.6f};
const eng::Vector3 kCenter{0, 0, 0.4f};

void BuildHitbox(eng::GameObject& root) {
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = kSize;
    box.center = kCenter;
    root.AddComponent<Hitbox>();
}

}  // namespace

void HitboxPrefab::Register() {
    eng::Prefabs::Register("Hitbox", BuildHitbox);
}
