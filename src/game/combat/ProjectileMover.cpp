#include "game/combat/ProjectileMover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

void ProjectileMover::Update() {
    transform().Translate(transform().forward() * (speed * eng::Time::deltaTime));
}

void ProjectileMover::OnTriggerEnter(eng::Collider& other) {
    OnHit.Invoke(other.gameObject());
}

void ProjectileMover::OnCollisionEnter(eng::Collision& collision) {
    if (collision.gameObject) OnHit.Invoke(*collision.gameObject);
}
