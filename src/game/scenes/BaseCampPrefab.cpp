#include "game/scenes/BaseCampPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/FloatingText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/BaseCampManager.h"
#include "game/home/CampArea.h"
#include "game/home/DropArea.h"
#include "game/home/DropSplashMaterial.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

constexpr eng::Color kGround{0.8f, 0.72f, 0.52f, 1};
constexpr eng::Color kBuilding{0.62f, 0.4f, 0.26f, 1};
constexpr eng::Color kLoadingBar{1, 0.85f, 0.3f, 0.45f};
constexpr eng::Color kDropMarker{0.35f, 0.7f, 0.95f, 0.6f};
constexpr eng::Color kSparkle{1, 0.9f, 0.35f, 1};
constexpr eng::Color kSmoke{0.75f, 0.75f, 0.75f, 0.8f};

// The disc mesh is one unit across: scaled by 6, a ground scale s covers the radius 3 s that
// the camp reports as its safe zone.
constexpr float kGroundUnit = 6;
const eng::Vector3 kBuildingAt{0, 0, 3};
const eng::Vector3 kDropAreaAt{3.5f, 0, 0};
const eng::Vector3 kPlayerHold{0, 1.2f, 0};  // where the player throws pieces from

eng::ParticleSystem& Burst(eng::GameObject& parent, std::string name, eng::Color color, float speed) {
    auto& particles = Child(parent, std::move(name), {0, 0.5f, 0}).AddComponent<eng::ParticleSystem>();
    particles.playOnAwake = false;
    particles.loop = false;
    particles.duration = 0.3f;
    particles.emissionRate = 120;
    particles.startSpeed = speed;
    particles.startColor = color;
    particles.gravityModifier = 0.5f;
    particles.coneAngle = 40;
    return particles;
}

// The building: a trigger capsule opening the panel, the shaken "Camp" model over a solid wall,
// the loading bar on the ground and the zone where thrown pieces vanish.
eng::GameObject& Building(eng::GameObject& camp, BaseCampManager& manager) {
    auto& building = Child(camp, "Building", kBuildingAt);
    auto& zone = building.AddComponent<eng::CapsuleCollider>();
    zone.isTrigger = true;
    zone.height = 4;
    zone.center = {0, 1, 0};
    auto& area = building.AddComponent<CampArea>();

    auto& model = Child(Child(building, "Camp"), "Model", {0, 1.2f, 0});
    model.transform().SetLocalScale({1.8f, 2.4f, 1.8f});
    Paint(model, "box", kBuilding);
    auto& wall = Child(building, "Wall").AddComponent<eng::BoxCollider>();
    wall.size = {1.6f, 3, 1.6f};
    wall.center = {0, 1.5f, 0};

    auto& bar = Child(building, "LoadingBar", {0, 0.03f, 0});
    Paint(bar, "disc", kLoadingBar);
    auto& fill = bar.AddComponent<eng::Image>();
    fill.fillMethod = eng::Image::FillMethod::Radial360;
    area.loadingBar = fill;
    manager.loadingBar = fill;

    auto& catchZone = Child(building, "DropSplash");
    auto& catchBox = catchZone.AddComponent<eng::BoxCollider>();
    catchBox.isTrigger = true;
    catchBox.size = {2.4f, 3.5f, 2.4f};
    catchBox.center = {0, 1.75f, 0};
    catchZone.AddComponent<DropSplashMaterial>();
    return building;
}

void BuildDropArea(eng::GameObject& camp) {
    auto& area = Child(camp, "DropArea", kDropAreaAt);
    auto& box = area.AddComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = {2.4f, 2, 2.4f};
    box.center = {0, 1, 0};
    area.AddComponent<DropArea>();
    auto& marker = Child(area, "Marker", {0, 0.03f, 0});
    marker.transform().SetLocalScale({2.4f, 1, 2.4f});
    Paint(marker, "disc", kDropMarker);
    auto& label = area.AddComponent<eng::WorldLabel>();
    label.text = "DROP";
    label.offset = {0, 0.3f, 0};
}

void BuildBaseCamp(eng::GameObject& camp) {
    auto& manager = camp.AddComponent<BaseCampManager>();
    auto& groundUnit = Child(camp, "GroundUnit", {0, 0.02f, 0});
    groundUnit.transform().SetLocalScale({kGroundUnit, 1, kGroundUnit});
    auto& ground = Child(groundUnit, "Ground");
    Paint(ground, "disc", kGround);
    manager.cylinderGround = ground;

    auto& building = Building(camp, manager);
    manager.baseCamp = building;
    BuildDropArea(camp);

    manager.lvlUpParticle = Burst(building, "LevelUpParticle", kSparkle, 5);
    manager.lvlUpParticleGround = Burst(camp, "LevelUpParticleGround", kSparkle, 2);
    manager.smokeParticle = Burst(building, "Smoke", kSmoke, 1.5f);
    manager.lvlUpText = "LevelUpText";
    manager.iconDecreaseWorker = "icon_decrease_worker";
    manager.iconAddWorker = "icon_add_worker";
    manager.iconIncreaseDurationWorker = "icon_duration_worker";
    manager.iconIncreaseSpeedWorker = "icon_speed_worker";
    manager.PutSfx = eng::Resources::Load<SoundEffect>("SFX/Hit/Put");
    manager.PickSfx = eng::Resources::Load<SoundEffect>("SFX/Hit/Pick");
}

void BuildLevelUpText(eng::GameObject& root) {
    auto& text = root.AddComponent<eng::FloatingText>();
    text.color = {1, 0.85f, 0.2f, 1};
    text.fontSize = 36;
    text.lifetime = 1.5f;
}

template <class T>
T* Part(eng::GameObject& root, std::string_view path) {
    eng::Transform* child = root.transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

eng::GameObject* Object(eng::GameObject& root, std::string_view path) {
    eng::Transform* child = root.transform().Find(path);
    return child ? &child->gameObject() : nullptr;
}

void WirePanel(BaseCampManager& manager, eng::GameObject& panel) {
    manager.panelBaseCamp = panel.GetComponent<eng::CanvasGroup>();
    manager.iconBase = Part<eng::Image>(panel, "Window/Icon");
    manager.txtLevelBaseCamp = Part<eng::Text>(panel, "Window/txtLevel");
    manager.contentCapacity = Object(panel, "Window/Capacity");
    manager.contentAddQueue = Object(panel, "Window/AddQueue");
    manager.btnUpgrade = Part<eng::Button>(panel, "Window/btnUpgrade");
    manager.btnMaxUpgrade = Object(panel, "Window/btnMaxUpgrade");
    if (auto* close = Part<eng::Button>(panel, "Window/btnClose"))
        close->onClick.AddListener([camp = eng::Ref<BaseCampManager>(manager)] {
            if (camp) camp->PanelBaseCamp(false);
        });
}

}  // namespace

void BaseCampPrefab::Register() {
    eng::Prefabs::Register("BaseCamp", BuildBaseCamp);
    eng::Prefabs::Register("LevelUpText", BuildLevelUpText);
}

eng::GameObject* BaseCampPrefab::Place(int world, eng::GameObject& canvas) {
    eng::GameObject* camp = eng::Instantiate("BaseCamp");
    if (!camp) return nullptr;
    camp->SetName("BaseCamp");
    auto* manager = camp->GetComponent<BaseCampManager>();
    const std::string suffix = " " + std::to_string(world);
    manager->baseCampScalingSO = eng::Resources::Load<BaseCampScalingSO>("BaseCamp/Scaling" + suffix);
    manager->baseCampUpgradeSO = eng::Resources::Load<BaseCampUpgradeSO>("BaseCamp/Upgrade" + suffix);
    if (eng::GameObject* panel = eng::Instantiate("BaseCampPanel", &canvas.transform())) {
        panel->SetName("BaseCampPanel");
        WirePanel(*manager, *panel);
    }
    if (eng::GameObject* player = eng::GameObject::FindWithTag("Player")) {
        auto& hold = Child(*player, "PointMaterialToBase", kPlayerHold);
        manager->pointMaterialToBasePlayer = hold;
    } else {
        eng::Log::Warning("No player for the base camp to take the bag from");
    }
    return camp;
}
