#include "game/scenes/WeaponModelPrefabs.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/scenes/WorldParts.h"

namespace {

using WorldParts::Shape;

constexpr eng::Color kHandle{0.45f, 0.3f, 0.18f, 1};

void Tool(const std::string& name, eng::Color head, eng::Vector3 headScale) {
    eng::Prefabs::Register(name, [head, headScale](eng::GameObject& root) {
        Shape(root, "Handle", "cylinder", kHandle, {0, 0.35f, 0}, {0.06f, 0.35f, 0.06f});
        Shape(root, "Head", "box", head, {0, 0.7f, 0.05f}, headScale);
    });
}

void Burst(const std::string& name, eng::Color color, int count, float speed) {
    eng::Prefabs::Register(name, [color, count, speed](eng::GameObject& root) {
        auto& particles = root.AddComponent<eng::ParticleSystem>();
        particles.loop = false;
        particles.emissionRate = 0;
        particles.startColor = color;
        particles.startSpeed = speed;
        particles.startLifetime = 0.4f;
        particles.gravityModifier = 1;
        particles.coneAngle = 60;
        particles.Emit(count);
    });
}

}  // namespace

void WeaponModelPrefabs::Register() {
    Tool("Sword", {0.8f, 0.82f, 0.88f, 1}, {0.08f, 0.6f, 0.02f});
    Tool("Axe", {0.6f, 0.62f, 0.66f, 1}, {0.3f, 0.22f, 0.04f});
    static constexpr eng::Color kPickaxeTiers[] = {{0.55f, 0.55f, 0.55f, 1},
                                                   {0.8f, 0.5f, 0.3f, 1},
                                                   {0.75f, 0.78f, 0.82f, 1},
                                                   {0.95f, 0.8f, 0.25f, 1},
                                                   {0.5f, 0.9f, 0.95f, 1}};
    for (int tier = 0; tier < 5; ++tier)
        Tool("Pickaxe " + std::to_string(tier + 1), kPickaxeTiers[tier], {0.5f, 0.08f, 0.08f});
    for (int step = 1; step <= 3; ++step) Burst("Slash " + std::to_string(step), {1, 1, 1, 0.9f}, 12, 4);
    Burst("Rock Spark", {1, 0.85f, 0.4f, 1}, 10, 3);
    Burst("Wood Chips", {0.65f, 0.45f, 0.25f, 1}, 10, 2.5f);
}
