/*
 * Spawns a material's splash piece and sends it off on a ballistic arc; the look, the DropMovement
 * end points and the body's velocity are each set only if the piece carries that component.
 */
#include "game/home/MaterialThrow.h"

#include <cmath>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/config/MaterialSO.h"
#include "game/config/MeshLooks.h"
#include "game/home/DropMovement.h"

namespace {

constexpr float kGravity = 9.81f;  // the physics world's pull, downward

eng::Vector3 LaunchVelocity(eng::Vector3 start, eng::Vector3 target, float height) {
    const eng::Vector3 delta = target - start;
    const float distance = glm::length(delta);
    const eng::Vector3 direction = distance > 1e-5f ? delta / distance : eng::Vector3(0);
    // Rising to `height` takes sqrt(2 * height / g) seconds, and covering the distance in that
    // time puts the top over the target; `height` must be above zero. With 4.905 the rise takes 1
    // s, so a level target 3 away needs speed 3 and an upward 9.81.
    const float speed = distance / std::sqrt(2 * height / kGravity);
    return {speed * direction.x, std::sqrt(2 * kGravity * height), speed * direction.z};
}

}  // namespace

namespace MaterialThrow {

void Throw(const MaterialSO& material, eng::Vector3 start, eng::Vector3 target, float arcHeight) {
    eng::GameObject* piece = eng::Instantiate(material.dropSplash, start);
    if (!piece) return;
    if (auto* renderer = piece->GetComponentInChildren<eng::MeshRenderer>())
        MeshLooks::Apply(*renderer, material.meshPick);
    if (auto* movement = piece->GetComponent<DropMovement>()) {
        movement->startPosition = start;
        movement->targetPosition = target;
    }
    if (auto* body = piece->GetComponent<eng::Rigidbody>())
        body->SetVelocity(LaunchVelocity(start, target, arcHeight));
}

}  // namespace MaterialThrow
