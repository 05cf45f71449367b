#include "game/scenes/EnemyPrefabs.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FloatingTextFeedback.h"
#include "engine/render/HealthBar.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/DashAttack.h"
#include "game/combat/DashLayerPass.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/FireProjectile.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/MeteorAttack.h"
#include "game/combat/NormalAttack.h"
#include "game/combat/RES.h"
#include "game/combat/SpinAttack.h"
#include "game/combat/SpreadProjectiles.h"
#include "game/combat/SummonCast.h"
#include "game/scenes/EnemyTemplate.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

constexpr const char* kMaterials[] = {"Wood",     "Stone",   "Copper", "Iron",     "Gold",
                                      "Titanium", "Diamond", "Coral",  "Obsidian", "Meteorite"};
constexpr float kBodyMass = 10;  // a lunge or dash impulse moves it a few units, not dozens
constexpr float kTurnSpeed = 720;
constexpr float kCorpseSeconds = 1.5f;
constexpr eng::Color kEye{1, 0.95f, 0.6f, 1};
constexpr eng::Color kIndicator{1, 0.3f, 0.2f, 0.5f};
constexpr eng::Color kTrail{0.9f, 0.9f, 1, 0.8f};

void Feedback(eng::GameObject& parent, const char* name, eng::Color color) {
    Child(parent, name).AddComponent<eng::FloatingTextFeedback>().displayColor = color;
}

void AddAttack(eng::GameObject& root, const EnemyTemplate& tuned, eng::GameObject& firePoint) {
    const EnemyTemplate::Attack& tuning = tuned.attack;
    if (tuning.kind == "NormalAttack") {
        auto& lunge = root.AddComponent<NormalAttack>();
        lunge.hitbox = "Enemy Hitbox";
        lunge.pushForce = tuning.pushForce;
        lunge.pauseTime = tuning.pauseTime;
    } else if (tuning.kind == "DashAttack") {
        auto& dash = root.AddComponent<DashAttack>();
        dash.hitbox = "Enemy Dash Hitbox";
        dash.pauseTime = tuning.pauseTime;
        auto& indicator = Shape(root, "Indicator", "box", kIndicator, {0, 0.03f, 2}, {0.8f, 0.02f, 3.5f});
        indicator.SetActive(false);
        dash.indicator = indicator;
        auto& trail = Child(root, "Trail", {0, 0.6f, -0.3f}).AddComponent<eng::ParticleSystem>();
        trail.playOnAwake = false;
        trail.emissionRate = 40;
        trail.startSpeed = 0.2f;
        trail.startLifetime = 0.4f;
        trail.startColor = kTrail;
        dash.trailRenderer = trail;
    } else if (tuning.kind == "FireProjectile") {
        auto& shooter = root.AddComponent<FireProjectile>();
        shooter.projectile = "Enemy Shot";
        shooter.firePosition = firePoint;
        shooter.speed = tuning.speed;
        shooter.size = tuning.size;
        shooter.isBurst = tuning.isBurst;
        shooter.ammo = tuning.ammo;
        shooter.burstDelay = tuning.burstDelay;
        shooter.pauseTime = tuning.pauseTime;
    } else if (tuning.kind == "SpreadProjectiles") {
        auto& spread = root.AddComponent<SpreadProjectiles>();
        spread.projectile = "Enemy Shot";
        spread.speed = tuning.speed;
        spread.size = tuning.size;
        spread.pauseTime = tuning.pauseTime;
        auto& muzzles = Child(firePoint, "Muzzles");
        const int count = std::max(tuning.muzzles, 1);
        for (int i = 0; i < count; ++i) {
            const float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
            auto& muzzle = Child(muzzles, "Muzzle " + std::to_string(i + 1));
            muzzle.transform().SetLocalRotation(eng::Euler(0, (t - 0.5f) * tuning.spreadDegrees, 0));
        }
        spread.firePositions = muzzles;
    } else {
        eng::Log::Error("Enemy template: no attack named '" + tuning.kind + "'");
    }
}

void AddCast(eng::GameObject& root, const EnemyTemplate& tuned, EnemyAgent& brain) {
    if (tuned.cast == "MeteorAttack") {
        auto& meteor = root.AddComponent<MeteorAttack>();
        meteor.agent = brain;
        meteor.vfx = "Meteor Blast";
        meteor.cube = "Meteor Cube";
        meteor.hint = "Meteor Hint";
    } else if (tuned.cast == "SummonCast") {
        auto& summon = root.AddComponent<SummonCast>();
        summon.summonPrefab = tuned.summonPrefab;
        summon.summonCount = tuned.summonCount;
        Child(root, "SummonPoint", {0, 0, 1.5f});
    } else if (!tuned.cast.empty()) {
        eng::Log::Error("Enemy template: no cast named '" + tuned.cast + "'");
    }
}

void BuildEnemy(eng::GameObject& root, const std::string& material) {
    const auto tuned = eng::Resources::Load<EnemyTemplate>("EnemyTarsk/Tarsk " + material);
    if (!tuned) return;  // logged by the loader: an enemy with no parts stands still
    const float s = tuned->size;
    root.SetTag("Enemy");
    root.SetLayer(DashLayerPass::kEnemyLayer);

    auto& body =
        Shape(root, "Body", "capsule", tuned->color, {0, 0.8f * s, 0}, {0.9f * s, 0.8f * s, 0.9f * s});
    Shape(body, "Eyes", "box", kEye, {0, 0.4f, 0.42f}, {0.6f, 0.12f, 0.12f});
    auto& firePoint = Child(root, "FirePoint", {0, 0.9f * s, 0.6f * s});
    auto& feedback = Child(root, "DamageFeedback", {0, 2 * s, 0});
    Feedback(feedback, "NormalAttack", eng::Color::White());
    Feedback(feedback, "Lifesteal", {0.3f, 1, 0.4f, 1});
    Feedback(feedback, "EvasionText", {0.8f, 0.8f, 1, 1});
    Feedback(feedback, "CritText", {1, 0.8f, 0.2f, 1});
    auto& bar = Child(root, "HealthBar").AddComponent<eng::HealthBar>();
    bar.offset = {0, 2 * s + 0.2f, 0};

    auto& rigidbody = root.AddComponent<eng::Rigidbody>();
    rigidbody.isKinematic = true;
    rigidbody.useGravity = false;
    rigidbody.mass = kBodyMass;
    rigidbody.constraints = eng::RigidbodyConstraints::FreezeRotation;
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.radius = 0.4f * s;
    capsule.height = 1.6f * s;
    capsule.center = {0, 0.8f * s, 0};

    auto& agent = root.AddComponent<eng::NavMeshAgent>();
    agent.angularSpeed = kTurnSpeed;
    auto& animator = root.AddComponent<eng::Animator>();
    animator.SetRuntimeAnimatorController(eng::Resources::Load<eng::AnimatorController>(tuned->controller));

    auto& health = root.AddComponent<HealthSystem>();
    health.destroyOnDeath = true;
    health.destroyDelay = kCorpseSeconds;
    health.health = health.maxHealth = tuned->maxHP;
    health.playerData = RES::PlayerData();  // its rage mastery adds to a critical first hit

    auto& brain = root.AddComponent<EnemyAgent>();
    brain.agent = agent;
    brain.animator = animator;
    brain.skinnedMeshRenderer = body.GetComponent<eng::MeshRenderer>();
    brain.moveSpeed = tuned->moveSpeed;
    brain.sensRange = tuned->sensRange;
    brain.attackRange = tuned->attackRange;
    brain.attackRate = tuned->attackRate;
    brain.maxHP = tuned->maxHP;
    brain.AtkDamage = tuned->AtkDamage;
    brain.castRate = tuned->castRate;
    AddAttack(root, *tuned, firePoint);
    AddCast(root, *tuned, brain);
    if (tuned->spinCooldown > 0) {
        auto& spin = root.AddComponent<SpinAttack>();
        spin.hitboxPrefab = "Spin Hitbox";
        spin.animator = animator;
        spin.cooldown = tuned->spinCooldown;
    }
}

}  // namespace

void EnemyPrefabs::Register() {
    for (const char* material : kMaterials)
        eng::Prefabs::Register(
            std::string("Tarsk ") + material,
            [material = std::string(material)](eng::GameObject& root) { BuildEnemy(root, material); });
}
