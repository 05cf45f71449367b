#include "game/combat/TargetSystem.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/RES.h"
#include "game/combat/Spawner.h"
#include "game/combat/WeaponSystem.h"
#include "game/core/GameplayManager.h"
#include "game/home/MaterialScript/MaterialBase.h"

namespace {

constexpr float kNoTarget = std::numeric_limits<float>::infinity();
constexpr float kEnemyReachBeyondRadius = 1;
constexpr float kWoodGuardChance = 0.333f;

enum class TargetKind { Enemy, Rock, Tree };

struct WeaponForTarget {
    bool chopping;
    const char* weapon;
    bool usingPickaxe;
    float attackSpeed;
    bool fighting;
};

constexpr std::array<WeaponForTarget, 3> kWeaponFor{{
    {false, "Cobbleton/Fight", false, 1, true},
    {false, "Cobbleton/Mining", true, 1, false},
    {true, "Cobbleton/Chopping", false, 0.75f, false},
}};

// Every target is an enemy or a material node; a node of wood is a tree, any other is rock.
TargetKind KindOf(const eng::GameObject& target) {
    if (target.CompareTag("Enemy")) return TargetKind::Enemy;
    const auto* node = target.GetComponent<MaterialBase>();
    const bool wood = node && node->config && node->config->materialType == MaterialType::Wood;
    return wood ? TargetKind::Tree : TargetKind::Rock;
}

// A material node that is not depleted; a depleted node leaves the hittable list.
bool IsOpenNode(const eng::GameObject& object) {
    return object.CompareTag("MaterialPickup");
}

// Moves over `to` on the ground plane, keeping its own height.
void MoveOver(eng::Transform& moved, eng::Vector3 to) {
    moved.SetPosition({to.x, moved.position().y, to.z});
}

}  // namespace

void TargetSystem::Start() {
    playerData = RES::PlayerData();
    if (systemTree) {
        eng::Transform& tree = systemTree->transform();
        if (eng::Transform* range = tree.Find("RangeDisplay")) rangeDisplay = &range->gameObject();
        if (eng::Transform* marker = tree.Find("TargetDisplay")) targetDisplay = &marker->gameObject();
    }
    if (targetDisplay) {
        targetDisplay->transform().SetParent(nullptr);
        targetDisplay->SetActive(false);
    }
    if (lineRenderer) lineRenderer->transform().SetParent(nullptr);
    StartTask(EvaluateRepeatedly());
}

eng::Task TargetSystem::EvaluateRepeatedly() {
    // On a fixed schedule, so late frames do not push the following evaluations back; after a
    // long stall the schedule starts afresh instead of catching up.
    float next = eng::Time::time;
    while (true) {
        if (!PlayerDown()) EvaluateAllEnemies();
        next = std::max(next + kEvaluationInterval, eng::Time::time);
        co_await eng::WaitForSeconds(next - eng::Time::time);
    }
}

void TargetSystem::EvaluateAllEnemies() {
    const eng::Vector3 own = transform().position();
    const auto hittables = RES::EnemyList();
    eng::GameObject* target = nullptr;
    float distance = kNoTarget;

    // The enemies the home spawner made come first, in the order it made them.
    if (Spawner::instance)
        for (const auto& entry : Spawner::instance->EnemySpawned) {
            if (!entry) continue;
            const float d = eng::Distance(own, entry->transform().position());
            if (d <= radius + kEnemyReachBeyondRadius) {
                target = entry.get();
                distance = d;
                break;
            }
        }
    if (!target) {
        for (const auto& entry : hittables->items) {
            if (!entry || !IsOpenNode(*entry)) continue;
            const float d = eng::Distance(own, entry->transform().position());
            if (d < radius && d < distance) {
                target = entry.get();
                distance = d;
            }
        }
    }

    if (!target) {
        currentTargetDistance = kNoTarget;
        UnsetTargetDisplay();
        return;
    }
    currentTargetDistance = distance;
    if (currentTarget != target) SetTargetDisplay(*target);
}

void TargetSystem::SetTargetDisplay(eng::GameObject& target) {
    const bool changed = currentTarget != &target;
    currentTarget = &target;
    if (targetDisplay) targetDisplay->SetActive(true);
    if (target.CompareTag("MaterialPickup")) CallGuards(target);
    if (changed) ChangeWeapon();
}

void TargetSystem::CallGuards(eng::GameObject& target) {
    auto* node = target.GetComponent<MaterialBase>();
    if (!node || node->isSpawnedGuard || waitSpawn) return;
    StartTask(WaitSpawnTimer());
    node->CoolDownSpawnGuard();
    const MaterialType material = node->config ? node->config->materialType : MaterialType::Wood;
    if (!Spawner::instance) return;
    const eng::Vector3 at = target.transform().position();
    if (material != MaterialType::Wood)
        Spawner::instance->SpawnSurroundEnemy(at, material, true);
    else if (eng::Random::value() <= kWoodGuardChance)
        Spawner::instance->SpawnSurroundEnemy(at, MaterialType::Wood, false);
}

void TargetSystem::UnsetTargetDisplay() {
    currentTarget = nullptr;
    if (targetDisplay) targetDisplay->SetActive(false);
}

void TargetSystem::ChangeWeapon() {
    if (!currentTarget) return;
    const WeaponForTarget& row = kWeaponFor[static_cast<size_t>(KindOf(*currentTarget))];
    isChopping = row.chopping;
    if (WeaponSystem::instance)
        WeaponSystem::instance->ChangeWeapon(eng::Resources::Load<WeaponSO>(row.weapon), row.usingPickaxe);
    if (transform().childCount() > 0)
        if (auto* animator = transform().GetChild(0).gameObject().GetComponent<eng::Animator>())
            animator->SetFloat("AttackSpeed", row.attackSpeed);
    if (GameplayManager::Instance) GameplayManager::Instance->SetIsFighting(row.fighting);
}

void TargetSystem::Update() {
    if (PlayerDown()) {
        UnsetTargetDisplay();
        if (lineRenderer) lineRenderer->gameObject().SetActive(false);
        return;
    }
    if (lineRenderer && !lineRenderer->gameObject().activeSelf()) lineRenderer->gameObject().SetActive(true);
    if (currentTarget && targetDisplay)
        MoveOver(targetDisplay->transform(), currentTarget->transform().position());
    DrawLine();
}

void TargetSystem::DrawLine() {
    if (!lineRenderer) return;
    MoveOver(lineRenderer->transform(), transform().position());
    lineRenderer->SetPositionCount(subdivision);
    const float step = 6.2831855f / static_cast<float>(subdivision);
    for (int i = 0; i < subdivision; ++i) {
        const float angle = step * static_cast<float>(i);
        lineRenderer->SetPosition(i, {std::cos(angle) * radius, 0.1f, std::sin(angle) * radius});
    }
}

eng::Task TargetSystem::WaitSpawnTimer() {
    waitSpawn = true;
    co_await eng::Delay(kGuardWaitMilliseconds);
    waitSpawn = false;
}
