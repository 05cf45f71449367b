#include "game/scenes/PlayerPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FloatingTextFeedback.h"
#include "engine/render/HealthBar.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/AttackSystem.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/TargetSystem.h"
#include "game/combat/WeaponSystem.h"
#include "game/home/BagSystem.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

void Feedback(eng::GameObject& parent, const char* name, eng::Color color) {
    Child(parent, name).AddComponent<eng::FloatingTextFeedback>().displayColor = color;
}

void BuildPlayer(eng::GameObject& player) {
    player.SetTag("Player");
    player.SetLayer(TolvaneEngine::TolvaneMover::kPlayerLayer);

    // The mover takes its dash indicator from the child at kDashIndicatorChild, so order matters.
    auto& body = Shape(player, "Body", "capsule", {0.25f, 0.45f, 0.85f, 1}, {0, 0.9f, 0}, {0.8f, 0.9f, 0.8f});
    Shape(body, "Visor", "box", {0.95f, 0.85f, 0.6f, 1}, {0, 0.45f, 0.42f}, {0.6f, 0.18f, 0.12f});
    Child(player, "FirePoint", {0, 1, 0.8f});
    auto& systemTree = Child(player, "SystemTree");
    auto& range = Child(systemTree, "RangeDisplay", {0, 0.05f, 0});
    auto& rangeLine = range.AddComponent<eng::LineRenderer>();
    rangeLine.loop = true;
    rangeLine.width = 0.05f;
    rangeLine.color = {1, 1, 1, 0.5f};
    Shape(systemTree, "TargetDisplay", "disc", {1, 0.35f, 0.2f, 0.8f}, {0, 0.04f, 0}, {1.4f, 1, 1.4f});
    auto& hands = Child(player, "Hands", {0, 1, 0});
    auto& rightHand = Child(hands, "RightHand", {0.45f, 0, 0.25f});
    auto& leftHand = Child(hands, "LeftHand", {-0.45f, 0, 0.25f});
    Shape(player, "DashIndicator", "box", {1, 1, 1, 0.6f}, {0, 0.05f, 1.6f}, {0.3f, 0.05f, 2.2f});
    auto& feedback = Child(player, "DamageFeedback", {0, 2, 0});
    Feedback(feedback, "NormalAttack", eng::Color::White());
    Feedback(feedback, "Lifesteal", {0.3f, 1, 0.4f, 1});
    Feedback(feedback, "EvasionText", {0.8f, 0.8f, 1, 1});
    Feedback(feedback, "CritText", {1, 0.8f, 0.2f, 1});
    Child(player, "HealthBar").AddComponent<eng::HealthBar>().fillColor = {0.3f, 0.85f, 0.35f, 1};
    auto& bagLabel = Child(player, "PointNumber", {0, 2.6f, 0});

    auto& rigidbody = player.AddComponent<eng::Rigidbody>();
    rigidbody.constraints = eng::RigidbodyConstraints::FreezeRotation;
    auto& capsule = player.AddComponent<eng::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
    capsule.center = {0, 0.9f, 0};

    // The model comes first: targeting sets "AttackSpeed" on the first child's animator.
    auto& animator = body.AddComponent<eng::Animator>();
    animator.SetRuntimeAnimatorController(
        eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Player"));
    auto& animation = player.AddComponent<TolvaneEngine::HumanoidAnimationManager>();
    animation._animator = animator;
    animation._moveName = "Move";
    animation._interactionName = "Interaction";
    animation._interactionSpeedName = "InteractionSpeed";

    auto& health = player.AddComponent<HealthSystem>();
    health.destroyOnDeath = false;
    health.invincibleDash = true;

    auto& mover = player.AddComponent<TolvaneEngine::TolvaneMover>();
    mover.isometric = true;
    mover._rbd = rigidbody;
    mover._humanoidAnimationManager = animation;

    auto& weapons = player.AddComponent<WeaponSystem>();
    weapons.rightHand = rightHand;
    weapons.leftHand = leftHand;
    auto& targeting = player.AddComponent<TargetSystem>();
    targeting.systemTree = systemTree;
    targeting.lineRenderer = rangeLine;
    player.AddComponent<BagSystem>().pointPositionNumber = bagLabel;
    player.AddComponent<AttackSystem>().comboList = {{"Attack1"}, {"Attack2"}, {"Attack3"}};
}

}  // namespace

void PlayerPrefab::Register() {
    eng::Prefabs::Register("Player", BuildPlayer);
}
