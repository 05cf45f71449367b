#include "game/scenes/HelperPrefabs.h"

#include <array>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FloatingTextFeedback.h"
#include "engine/render/HealthBar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Hitbox.h"
#include "game/home/HiredWorker.h"
#include "game/home/LockedWorker.h"
#include "game/home/SoldierAgent.h"
#include "game/home/WorkerBuilding.h"
#include "game/scenes/HelperTemplateSettings.h"
#include "game/scenes/UiWidgets.h"
#include "game/scenes/WorldParts.h"
#include "game/scenes/WorldSlider.h"

namespace {

using namespace WorldParts;
namespace ui = UiWidgets;

constexpr eng::Color kCrewShirt{0.95f, 0.75f, 0.25f, 1};
constexpr eng::Color kHiredShirt{0.3f, 0.55f, 0.9f, 1};
constexpr eng::Color kSkin{0.93f, 0.78f, 0.62f, 1};
constexpr eng::Color kArmour{0.6f, 0.62f, 0.7f, 1};
constexpr eng::Color kWall{0.72f, 0.5f, 0.3f, 1};
constexpr eng::Color kRoof{0.6f, 0.22f, 0.18f, 1};
constexpr eng::Color kLockedGrey{0.45f, 0.45f, 0.48f, 1};
constexpr eng::Color kCoin{1, 0.82f, 0.2f, 1};
constexpr eng::Color kStock{0.55f, 0.4f, 0.25f, 1};
constexpr eng::Color kLabel{1, 0.95f, 0.8f, 1};
constexpr eng::Color kBar{0.35f, 0.8f, 0.35f, 1};

constexpr int kStockPieces = 10;
constexpr const char* kMaterials[] = {"Wood",     "Stone",   "Copper", "Iron",     "Gold",
                                      "Titanium", "Diamond", "Coral",  "Obsidian", "Meteorite"};

HelperTemplateSettings Tuning() {
    const auto settings = eng::Resources::Load<HelperTemplateSettings>("Workers/Templates");
    return settings ? *settings : HelperTemplateSettings{};
}

eng::MeshRenderer& Person(eng::GameObject& root, eng::Color shirt) {
    auto& body = Shape(root, "Body", "capsule", shirt, {0, 0.6f, 0}, {0.55f, 0.6f, 0.55f});
    Shape(root, "Head", "sphere", kSkin, {0, 1.35f, 0}, eng::Vector3(0.4f));
    return *body.GetComponent<eng::MeshRenderer>();
}

void BuildCrewWorker(eng::GameObject& root) {
    root.SetTag("Worker");
    Person(root, kCrewShirt);
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.35f;
    capsule.height = 1.2f;
    capsule.center = {0, 0.6f, 0};
    root.AddComponent<eng::Animator>().SetRuntimeAnimatorController(
        eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Worker"));
}

void BuildPickHitbox(eng::GameObject& root) {
    auto& box = Child(root, "Box");
    auto& collider = box.AddComponent<eng::BoxCollider>();
    collider.isTrigger = true;
    collider.size = {1, 1.2f, 1.4f};
    collider.center = {0, 0, 0.5f};
    box.AddComponent<Hitbox>();
}

void BuildHiredWorker(eng::GameObject& root, MaterialType material) {
    const HelperTemplateSettings tuning = Tuning();
    Person(root, kHiredShirt);
    Child(root, "FirePoint", {0, 0.8f, 0.4f});
    auto& agent = root.AddComponent<eng::NavMeshAgent>();
    agent.speed = tuning.hiredAgentSpeed;
    agent.angularSpeed = 720;
    auto& animator = root.AddComponent<eng::Animator>();
    animator.SetRuntimeAnimatorController(
        eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Hired Worker"));
    auto& worker = root.AddComponent<Nimbrel::HiredWorker>();
    worker.materialTypeTarget = material;
    worker.speed = tuning.hiredSpeed;
    worker.maxBag = tuning.maxBag;
    worker.agent = agent;
    worker.animator = animator;
    worker.materialNum = "Number Splash Material";
}

eng::WorldLabel& WorldText(eng::GameObject& object, eng::Vector3 offset, float size) {
    auto& label = object.AddComponent<eng::WorldLabel>();
    label.color = kLabel;
    label.fontSize = size;
    label.offset = offset;
    return label;
}

// Children in the order the hut and its lock read them: the stock pieces, the building (unlocked
// look, locked look, the lock with its label, buy marker and bar), the unloading point, "Plane".
void BuildHut(eng::GameObject& root) {
    const HelperTemplateSettings tuning = Tuning();
    auto& stock = Child(root, "Stock", {-1.9f, 0, -0.6f});
    for (int i = 0; i < kStockPieces; ++i)
        Shape(stock, "Piece " + std::to_string(i + 1), "box", kStock,
              {0.45f * static_cast<float>(i % 2), 0.2f + 0.4f * static_cast<float>(i / 2), 0},
              eng::Vector3(0.38f))
            .SetActive(false);

    auto& building = Child(root, "Building");
    auto& walls = building.AddComponent<eng::BoxCollider>();
    walls.size = {2.4f, 2.4f, 2.4f};
    walls.center = {0, 1.2f, 0};
    auto& unlocked = Child(building, "Unlocked");
    Shape(unlocked, "Walls", "box", kWall, {0, 1, 0}, {2.4f, 2, 2.4f});
    Shape(unlocked, "Roof", "box", kRoof, {0, 2.3f, 0}, {2.8f, 0.6f, 2.8f});
    unlocked.SetActive(false);
    auto& locked = Child(building, "Locked");
    Shape(locked, "Walls", "box", kLockedGrey, {0, 1, 0}, {2.4f, 2, 2.4f});
    Shape(locked, "Roof", "box", kLockedGrey, {0, 2.3f, 0}, {2.8f, 0.6f, 2.8f});

    auto& lockObject = Child(building, "Lock", {0, 0, 2.8f});
    auto& zone = lockObject.AddComponent<eng::BoxCollider>();
    zone.isTrigger = true;
    zone.size = {3.2f, 2, 2.6f};
    zone.center = {0, 1, 0};
    // World labels are offset in world axes: the label stands where it shows, over the roof.
    WorldText(Child(lockObject, "Label", {0, 3.6f, -2.8f}), eng::Vector3(0), 22);
    Shape(lockObject, "BuyMarker", "sphere", kCoin, {0, 3.0f, -2.8f}, {0.5f, 0.5f, 0.15f}).SetActive(false);
    auto& bar = Child(lockObject, "Slider", {0, 0.2f, 0});
    auto& slider = bar.AddComponent<eng::Slider>();
    auto& fill = Child(Child(bar, "Fill Area"), "Fill").AddComponent<eng::Image>();
    fill.color = kBar;
    slider.fillImage = fill;
    bar.AddComponent<eng::HealthBar>().width = 2;
    bar.AddComponent<WorldSlider>().hideAtMinimum = true;
    auto& lock = lockObject.AddComponent<Nimbrel::LockedWorker>();
    lock.slider = slider;
    lock.timer = tuning.holdToBuy;

    Child(root, "DropPoint", {1.9f, 0, 1.9f});

    auto& plane = Child(root, "Plane", {0, 0, 1.5f});
    WorldText(Child(plane, "Label", {0, 0.4f, 0}), eng::Vector3(0), 18);
    Shape(plane, "PaidMarker", "sphere", kCoin, {0.9f, 0.4f, 0}, eng::Vector3(0.3f)).SetActive(false);

    auto& hut = root.AddComponent<Nimbrel::WorkerBuilding>();
    hut.maxStorage = tuning.maxStorage;
    hut.maxPay = tuning.maxPay;
    lock.workerBuilding = hut;
}

void BuildHireDialog(eng::GameObject& root) {
    ui::Stretch(root);
    auto& backdrop = ui::Child(root, "Backdrop");
    ui::Stretch(backdrop);
    ui::Overlay(backdrop, ui::kPanelDim);
    auto& popup = ui::Widget(root, "Popup", ui::kCenter, {0, 0}, {480, 300});
    ui::Picture(popup, ui::kPanelWindow);
    ui::Label(popup, "Title", ui::kCenter, {0, 95}, {440, 50}, 32);
    auto& buy = ui::ButtonWidget(popup, "ButtonBuy", ui::kCenter, {0, -40}, {260, 90}, ui::kBuyColor);
    ui::Picture(ui::Widget(buy, "Icon", ui::kLeft, {16, 12}, {36, 36}), kCoin);
    ui::Label(buy, "Price", ui::kCenter, {10, 18}, {200, 36}, 24);
    ui::Label(buy, "Caption", ui::kCenter, {0, -20}, {240, 40}, 26);
    ui::Label(ui::ButtonWidget(root, "CloseButton", ui::kCenter, {215, 125}, {44, 44}, ui::kCloseColor),
              "Text", ui::kCenter, {0, 0}, {44, 44}, 26, "X");
    root.SetActive(false);
}

// A banner at the top of the screen: it blocks touches only where it stands, not the joystick's.
void BuildUnlockPanel(eng::GameObject& root) {
    ui::Place(root, ui::kTop, {0, -90}, {520, 150});
    auto& group = root.AddComponent<eng::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    ui::Picture(root, ui::kPanelWindow);
    ui::Label(root, "Title", ui::kCenter, {0, 30}, {480, 60}, 28, "A worker hut can be hired!");
    ui::Label(ui::ButtonWidget(root, "Close", ui::kCenter, {0, -40}, {160, 50}, ui::kBuyColor), "Text",
              ui::kCenter, {0, 0}, {160, 50}, 24, "OK");
    auto& burst = ui::Child(root, "Anim").AddComponent<eng::UIParticleEmitter>();
    burst.burstCount = 30;
    burst.emissionRate = 0;
    burst.startColor = kCoin;
}

void BuildPayButton(eng::GameObject& root) {
    ui::Place(root, ui::kBottom, {0, 150}, {260, 80});
    ui::Picture(root, kCoin);
    root.AddComponent<eng::Button>();
    ui::Label(root, "Text", ui::kCenter, {0, 0}, {260, 80}, 26, "Pay 1 coin");
    root.SetActive(false);
}

void BuildSoldier(eng::GameObject& root) {
    const HelperTemplateSettings tuning = Tuning();
    root.SetTag("Soldier");
    eng::MeshRenderer& body = Person(root, kArmour);
    Shape(root, "Sword", "box", kArmour, {0.4f, 0.8f, 0.4f}, {0.1f, 0.1f, 0.8f});
    auto& feedback = Child(root, "DamageFeedback", {0, 1.6f, 0});
    Child(feedback, "NormalAttack").AddComponent<eng::FloatingTextFeedback>();
    Child(root, "HealthBar").AddComponent<eng::HealthBar>().offset = {0, 1.9f, 0};
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.35f;
    capsule.height = 1.2f;
    capsule.center = {0, 0.6f, 0};
    auto& agent = root.AddComponent<eng::NavMeshAgent>();
    agent.angularSpeed = 720;
    agent.stoppingDistance = 0.5f;
    auto& animator = root.AddComponent<eng::Animator>();
    animator.SetRuntimeAnimatorController(
        eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Soldier"));
    auto& health = root.AddComponent<HealthSystem>();
    health.destroyOnDeath = false;
    health.health = health.maxHealth = tuning.soldierHealth;

    auto& soldier = root.AddComponent<SoldierAgent>();
    soldier.agent = agent;
    soldier.animator = animator;
    soldier.skinnedMeshRenderer = body;
    soldier.moveSpeed = tuning.soldierMoveSpeed;
    soldier.targetSensRange = tuning.soldierSensRange;
    soldier.attackRange = tuning.soldierAttackRange;
    soldier.attackRate = tuning.soldierAttackRate;
    soldier.timeIdle = tuning.soldierTimeIdle;
    soldier.AtkDamage = tuning.soldierDamage;
    soldier.respawnTime = tuning.soldierRespawnTime;
    soldier.followDistance = tuning.soldierFollowDistance;
    health.SetListenerOnDie([self = eng::Ref<SoldierAgent>(soldier)] {
        if (self) self->Die();
    });
}

}  // namespace

void HelperPrefabs::Register() {
    eng::Prefabs::Register("Worker", BuildCrewWorker);
    eng::Prefabs::Register("Worker Pick Hitbox", BuildPickHitbox);
    for (std::size_t i = 0; i < std::size(kMaterials); ++i)
        eng::Prefabs::Register(std::string("Hired Worker ") + kMaterials[i], [i](eng::GameObject& root) {
            BuildHiredWorker(root, static_cast<MaterialType>(i));
        });
    eng::Prefabs::Register("Worker Hut", BuildHut);
    eng::Prefabs::Register("Hire Dialog", BuildHireDialog);
    eng::Prefabs::Register("Unlock Panel", BuildUnlockPanel);
    eng::Prefabs::Register("Hut Pay Button", BuildPayButton);
    eng::Prefabs::Register("Soldier", BuildSoldier);
}
