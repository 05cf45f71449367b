#include "game/scenes/DreamPrefabs.h"

#include <array>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/dream/ExitGate.h"
#include "game/dream/FirstReward.h"
#include "game/dream/Reward3D.h"
#include "game/scenes/UiWidgets.h"
#include "game/scenes/WorldParts.h"

namespace {

struct Icon {
    const char* name;
    const char* mesh;
    eng::Color color;
};
constexpr std::array<Icon, 9> kIcons = {{
    {"Darkness", "sphere", {0.25f, 0.1f, 0.35f, 1}},
    {"Key", "box", {1, 0.85f, 0.3f, 1}},
    {"GoldCoin", "cylinder", {1, 0.75f, 0.1f, 1}},
    {"Heal", "sphere", {1, 0.25f, 0.3f, 1}},
    {"AngerSkill", "box", {0.9f, 0.2f, 0.15f, 1}},
    {"CalmSkill", "box", {0.3f, 0.6f, 1, 1}},
    {"CourageSkill", "box", {1, 0.55f, 0.15f, 1}},
    {"DeterminationSkill", "box", {0.55f, 0.3f, 0.85f, 1}},
    {"JoySkill", "box", {0.4f, 0.9f, 0.4f, 1}},
}};
constexpr eng::Color kRing{1, 1, 1, 0.7f};
constexpr eng::Color kStone{0.45f, 0.42f, 0.5f, 1};

void Icons(eng::GameObject& root, float height) {
    auto& wrapper = WorldParts::Child(root, "Wrapper", {0, height, 0});
    for (const Icon& icon : kIcons)
        WorldParts::Shape(wrapper, icon.name, icon.mesh, icon.color, {0, 0, 0}, eng::Vector3(0.6f))
            .SetActive(false);
}

// The fill ring: shown while the player is near, its image's fill counts the second.
eng::Image& Ring(eng::GameObject& root) {
    auto& ring = WorldParts::Shape(root, "GroupLoading", "disc", kRing, {0, -0.9f, 0}, {1.6f, 1, 1.6f});
    ring.SetActive(false);
    auto& fill = ring.AddComponent<eng::Image>();
    fill.fillAmount = 0;
    fill.fillMethod = eng::Image::FillMethod::Radial360;
    return fill;
}

void BuildGate(eng::GameObject& root) {
    root.SetTag("ExitGate");
    WorldParts::Shape(root, "PillarLeft", "box", kStone, {-1.1f, 1.2f, 0}, {0.4f, 2.4f, 0.4f});
    WorldParts::Shape(root, "PillarRight", "box", kStone, {1.1f, 1.2f, 0}, {0.4f, 2.4f, 0.4f});
    WorldParts::Shape(root, "Lintel", "box", kStone, {0, 2.5f, 0}, {2.6f, 0.3f, 0.4f});
    Icons(root, 1.3f);
    auto& trigger = root.AddComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1.8f, 2.4f, 0.8f};
    trigger.center = {0, 1.2f, 0};
    root.AddComponent<ExitGate>();
}

template <class Pickup>
Pickup& BuildPickup(eng::GameObject& root) {
    Icons(root, 0);
    auto& fill = Ring(root);
    auto& pickup = root.AddComponent<Pickup>();
    pickup.groupLoading = root.transform().Find("GroupLoading")->gameObject();
    pickup.cooldown = fill;
    return pickup;
}

void BuildFirstReward(eng::GameObject& root) {
    auto& pickup = BuildPickup<Nimbrel::FirstReward>(root);
    if (const auto tuning = eng::Resources::ReadJson("Reward/FirstReward")) {
        pickup.waitTime = tuning->value("waitTime", pickup.waitTime);
        pickup.radius = tuning->value("radius", pickup.radius);
    }
}

void BuildReward3D(eng::GameObject& root) {
    BuildPickup<Reward3D>(root);
}

void BuildSummonFx(eng::GameObject& root) {
    auto& sparks = root.AddComponent<eng::ParticleSystem>();
    sparks.emissionRate = 30;
    sparks.startSpeed = 1.5f;
    sparks.startLifetime = 0.6f;
    sparks.startColor = {0.7f, 0.4f, 1, 0.9f};
    WorldParts::Shape(root, "Circle", "disc", {0.6f, 0.3f, 0.9f, 0.6f}, {0, 0, 0}, {1.6f, 1, 1.6f});
}

void BuildGirl(eng::GameObject& root) {
    WorldParts::Shape(root, "Body", "capsule", {0.95f, 0.6f, 0.75f, 1}, {0, 0.8f, 0}, {0.6f, 0.8f, 0.6f});
    WorldParts::Shape(root, "Hair", "sphere", {0.45f, 0.25f, 0.15f, 1}, {0, 1.65f, -0.05f},
                      eng::Vector3(0.5f));
}

void BuildSkillRow(eng::GameObject& root) {
    using namespace UiWidgets;
    Place(root, kTop, {0, 0}, {420, 64});
    auto& group = Widget(root, "Group", kCenter, {0, 0}, {420, 64});
    Picture(group, {0.15f, 0.12f, 0.22f, 0.9f});
    auto& icon = Widget(group, "Icon", kLeft, {8, 0}, {48, 48});
    Picture(icon, eng::Color::White());
    auto& image = Widget(icon, "Image", kBottom, {0, -4}, {48, 18});
    Label(image, "txtLevel", kCenter, {0, 0}, {48, 18}, 14);
    Label(group, "txtTitle", kLeft, {66, 0}, {340, 40}, 22);
}

}  // namespace

void DreamPrefabs::Register() {
    eng::Prefabs::Register("ExitGate", BuildGate);
    eng::Prefabs::Register("Reward/FirstReward", BuildFirstReward);
    eng::Prefabs::Register("Reward3D", BuildReward3D);
    eng::Prefabs::Register("Summon Fx", BuildSummonFx);
    eng::Prefabs::Register("Dream Girl", BuildGirl);
    eng::Prefabs::Register("PauseSkillRow", BuildSkillRow);
}
