#include "game/scenes/ForgePrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldLabel.h"
#include "game/home/MaterialScript/OlahBahanManager.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

constexpr eng::Color kFurnace{0.36f, 0.3f, 0.28f, 1};
constexpr eng::Color kFire{1, 0.45f, 0.12f, 1};
constexpr eng::Color kSmoke{0.55f, 0.55f, 0.58f, 0.8f};
constexpr eng::Color kNeedWood{1, 0.55f, 0.3f, 1};
constexpr eng::Color kCapacity{0.9f, 0.95f, 1, 1};
// Products land within this many ground-disc radii of the forge, just outside the camp.
constexpr float kDropRadius = 1.5f;

eng::GameObject& Sign(eng::GameObject& parent, const char* name, eng::Vector3 position, const char* text,
                      eng::Color color) {
    auto& sign = Child(parent, name, position);
    auto& label = sign.AddComponent<eng::WorldLabel>();
    label.text = text;
    label.color = color;
    label.fontSize = 18;
    return sign;
}

void BuildForge(eng::GameObject& root) {
    auto& forge = root.AddComponent<OlahBahanManager>();
    forge.cylinderRadius = kDropRadius;

    Shape(root, "Furnace", "box", kFurnace, {0, 0.6f, 0}, {1.4f, 1.2f, 1.2f});
    Shape(root, "Fire", "box", kFire, {0, 0.45f, -0.58f}, {0.6f, 0.4f, 0.06f});
    Shape(root, "Chimney", "cylinder", kFurnace, {0.35f, 1.5f, 0.2f}, {0.3f, 0.6f, 0.3f});

    auto& smoke = Child(root, "Smoke", {0.35f, 2.1f, 0.2f}).AddComponent<eng::ParticleSystem>();
    smoke.playOnAwake = false;
    smoke.emissionRate = 6;
    smoke.startSpeed = 0.8f;
    smoke.startLifetime = 1.6f;
    smoke.startSize = 0.3f;
    smoke.startColor = kSmoke;
    smoke.coneAngle = 15;
    forge.asapParticle = smoke;

    forge.content = Child(root, "Content", {0, 2.9f, 0});
    forge.groupCapacityHasilOlah = Child(root, "CapacityHasilOlah", {0, 2.4f, 0});
    Sign(*forge.groupCapacityHasilOlah, "txtName", eng::Vector3(0), "", kCapacity);
    forge.groupNeedWood = Sign(root, "NeedWood", {0, 2.4f, 0}, "Need Wood!", kNeedWood);
    forge.groupNeedWood->SetActive(false);
}

}  // namespace

void ForgePrefab::Register() {
    eng::Prefabs::Register("Forge", BuildForge);
}
