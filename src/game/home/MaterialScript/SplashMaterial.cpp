#include "game/home/MaterialScript/SplashMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/home/MaterialScript/MaterialController.h"

namespace {

// Pieces fly through the player instead of shoving it.
void IgnorePlayer(const eng::GameObject& piece, const eng::GameObject& player) {
    auto* own = piece.GetComponent<eng::Collider>();
    if (!own) return;
    for (auto* collider : player.GetComponentsInChildren<eng::Collider>(true))
        eng::Physics::IgnoreCollision(*own, *collider, true);
}

}  // namespace

void SplashMaterial::Start() {
    body = GetComponent<eng::Rigidbody>();
    if (const auto* field = MaterialController::Instance.get(); field && field->player)
        IgnorePlayer(gameObject(), *field->player);
}

void SplashMaterial::Update() {
    if (dropToBase) return;
    timer -= eng::Time::deltaTime;
    if (timer > 0) return;
    if (body) {
        body->isKinematic = true;
        body->useGravity = false;
    }
    timerFixPositionToPlayer -= eng::Time::deltaTime;
    const auto* field = MaterialController::Instance.get();
    if (!field || !field->player) {
        eng::Object::Destroy(gameObject());  // nobody to fly to
        return;
    }
    const eng::Vector3 target = field->player->transform().position();
    const float pull = timerFixPositionToPlayer > 0 ? kSlowPull : kFastPull;
    transform().SetPosition(
        eng::Lerp(transform().position(), target, eng::Mathf::Clamp01(eng::Time::deltaTime * pull)));
    if (eng::Distance(transform().position(), target) < kArrivalDistance) eng::Object::Destroy(gameObject());
}
