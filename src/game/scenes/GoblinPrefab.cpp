#include "game/scenes/GoblinPrefab.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FloatingTextFeedback.h"
#include "engine/render/HealthBar.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/DashLayerPass.h"
#include "game/combat/Goblin.h"
#include "game/combat/HealthSystem.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

constexpr eng::Color kSkin{0.35f, 0.62f, 0.25f, 1};
constexpr eng::Color kSack{0.55f, 0.42f, 0.3f, 1};
constexpr int kHitPoints = 15;
constexpr float kSpeed = 2.5f;  // with empty hands; carrying, it walks at 1
constexpr float kCorpseSeconds = 1;

void BuildGoblin(eng::GameObject& root) {
    root.SetTag("Enemy");
    root.SetLayer(DashLayerPass::kEnemyLayer);
    auto& body = Shape(root, "Body", "capsule", kSkin, {0, 0.55f, 0}, {0.6f, 0.55f, 0.6f});
    Shape(body, "Sack", "box", kSack, {0, 0.1f, -0.45f}, {0.7f, 0.6f, 0.3f});
    auto& item = Child(root, "Item", {0, 1.3f, 0.2f});
    item.transform().SetLocalScale(eng::Vector3(0.5f));
    auto& itemMesh = item.AddComponent<eng::MeshRenderer>();
    auto& feedback = Child(root, "DamageFeedback", {0, 1.4f, 0});
    Child(feedback, "NormalAttack").AddComponent<eng::FloatingTextFeedback>();
    Child(feedback, "CritText").AddComponent<eng::FloatingTextFeedback>().displayColor = {1, 0.8f, 0.2f, 1};
    Child(root, "HealthBar").AddComponent<eng::HealthBar>().offset = {0, 1.6f, 0};

    auto& rigidbody = root.AddComponent<eng::Rigidbody>();
    rigidbody.isKinematic = true;
    rigidbody.useGravity = false;
    rigidbody.constraints = eng::RigidbodyConstraints::FreezeRotation;
    // A trigger: hits and products still meet it, but walking its path it shoves no one aside.
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.isTrigger = true;
    capsule.radius = 0.35f;
    capsule.height = 1.1f;
    capsule.center = {0, 0.55f, 0};

    auto& agent = root.AddComponent<eng::NavMeshAgent>();
    agent.speed = kSpeed;
    agent.angularSpeed = 720;
    auto& animator = root.AddComponent<eng::Animator>();
    animator.SetRuntimeAnimatorController(
        eng::Resources::Load<eng::AnimatorController>("Animation/Controllers/Goblin"));
    auto& health = root.AddComponent<HealthSystem>();
    health.destroyDelay = kCorpseSeconds;
    health.health = health.maxHealth = kHitPoints;

    auto& goblin = root.AddComponent<Goblin>();
    goblin.healthSystem = health;
    goblin.agent = agent;
    goblin.animator = animator;
    goblin.itemMesh = itemMesh;
}

}  // namespace

void GoblinPrefab::Register() {
    eng::Prefabs::Register("Goblin", BuildGoblin);
}
