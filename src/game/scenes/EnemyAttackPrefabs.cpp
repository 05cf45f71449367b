#include "game/scenes/EnemyAttackPrefabs.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/EnemyAttacker.h"
#include "game/combat/EnemyShot.h"
#include "game/combat/ProjectileMover.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

constexpr eng::Color kShot{1, 0.5f, 0.2f, 1};
constexpr eng::Color kHint{1, 0.2f, 0.1f, 0.45f};
constexpr eng::Color kBlast{1, 0.6f, 0.2f, 0.9f};
constexpr eng::Color kRing{1, 1, 1, 0.25f};
constexpr eng::Color kPuff{0.8f, 0.75f, 0.9f, 0.9f};

void BuildHitbox(eng::GameObject& root, eng::Vector3 size, eng::Vector3 center) {
    auto& box = root.AddComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = center;
    root.AddComponent<EnemyAttacker>();
}

eng::ParticleSystem& Burst(eng::GameObject& root, eng::Color color, float speed) {
    auto& particles = root.AddComponent<eng::ParticleSystem>();
    particles.loop = false;
    particles.duration = 0.3f;
    particles.emissionRate = 80;
    particles.startSpeed = speed;
    particles.startColor = color;
    return particles;
}

void BuildShot(eng::GameObject& root) {
    root.SetLayer(EnemyShot::kLayer);
    auto& sphere = root.AddComponent<eng::SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 0.25f;
    sphere.SetEnabled(false);  // the shooter switches it on
    root.AddComponent<ProjectileMover>();
    Shape(root, "Ball", "sphere", kShot, eng::Vector3(0), eng::Vector3(0.35f));
    auto& glow = Child(root, "Glow").AddComponent<eng::ParticleSystem>();
    glow.playOnAwake = false;
    glow.emissionRate = 20;
    glow.startSpeed = 0.1f;
    glow.startLifetime = 0.3f;
    glow.startColor = kShot;
}

// Scaled by 7 where it lands: 1.75 units across.
void BuildMeteorCube(eng::GameObject& root) {
    BuildHitbox(root, eng::Vector3(0.25f), eng::Vector3(0, 0.1f, 0));
}

void BuildMeteorHint(eng::GameObject& root) {
    Shape(root, "Mark", "disc", kHint, eng::Vector3(0), {1.75f, 1, 1.75f});
}

void BuildMeteorBlast(eng::GameObject& root) {
    Shape(root, "Fire", "sphere", kBlast, {0, 0.3f, 0}, eng::Vector3(0.6f));
    Burst(root, kBlast, 3);
}

// Scaled by 3 around the spinner: 2.4 units across.
void BuildSpinHitbox(eng::GameObject& root) {
    BuildHitbox(root, {0.8f, 0.6f, 0.8f}, {0, 0.3f, 0});
    Shape(root, "Ring", "disc", kRing, {0, 0.02f, 0}, {0.8f, 1, 0.8f});
}

void BuildSpawnEffect(eng::GameObject& root) {
    Burst(root, kPuff, 2);
}

}  // namespace

void EnemyAttackPrefabs::Register() {
    eng::Prefabs::Register("Enemy Hitbox", [](eng::GameObject& root) {
        BuildHitbox(root, {1.2f, 1.4f, 1.4f}, {0, 0, 0.5f});
    });
    eng::Prefabs::Register("Enemy Dash Hitbox", [](eng::GameObject& root) {
        BuildHitbox(root, {1.4f, 1.6f, 1.6f}, {0, 0, 0.4f});
    });
    eng::Prefabs::Register("Enemy Shot", BuildShot);
    eng::Prefabs::Register("Meteor Cube", BuildMeteorCube);
    eng::Prefabs::Register("Meteor Hint", BuildMeteorHint);
    eng::Prefabs::Register("Meteor Blast", BuildMeteorBlast);
    eng::Prefabs::Register("Spin Hitbox", BuildSpinHitbox);
    eng::Prefabs::Register("Enemy Spawn Effect", BuildSpawnEffect);
}
