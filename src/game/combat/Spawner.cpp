#include "game/combat/Spawner.h"

#include <cmath>
#include <numbers>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/combat/BaseCampRadius.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/NightTime.h"
#include "game/home/MaterialScript/MaterialBase.h"

namespace {

constexpr float kTooNear = 0.00001f;
constexpr int kOutsideDelayMilliseconds = 200;
constexpr float kOutsideReach = 4;  // times the camp's radius: nearer nodes get no guard

struct GuardByName {
    const char* part;
    MaterialType material;
};
constexpr GuardByName kGuardsByName[] = {{"Trees", MaterialType::Wood},
                                         {"Iron", MaterialType::Iron},
                                         {"Stone", MaterialType::Stone},
                                         {"Gold", MaterialType::Gold}};

// A point as the engine writes one: "(1.00, 0.00, -2.50)".
std::string VectorText(eng::Vector3 v) {
    return "(" + eng::Format(v.x, "F2") + ", " + eng::Format(v.y, "F2") + ", " + eng::Format(v.z, "F2") + ")";
}

}  // namespace

void Spawner::Start() {
    instance = this;
    currentRate = spawnRate;
    Enemys = eng::Resources::LoadAll<EnemySO>("EnemyTarsk");
    if (player) playerHealth = player->GetComponent<HealthSystem>();
    if (playerHealth)
        clearOnDeath = playerHealth->SetListenerOnDie([self = eng::Ref<Spawner>(this)] {
            if (self) self->StartTask(self->ForceClearEnemy());
        });
    SetOnCountDone([this] { SpawnEnemys(); });
}

void Spawner::OnDestroy() {
    if (playerHealth) playerHealth->RemoveListenerOnDie(clearOnDeath);
}

void Spawner::Update() {
    std::erase_if(EnemySpawned, [](const eng::Ref<eng::GameObject>& enemy) { return !enemy; });
    CheckPlayerZone();
    CountDownTime();
}

float Spawner::PlayerDistance() const {
    return player ? eng::Distance(player->transform().position(), eng::Vector3(0)) : 0;
}

void Spawner::CheckPlayerZone() {
    if (!player) return;
    if (PlayerDistance() < BaseCampRadius::GetMaxRadiusPlayer()) {
        CountDown = false;
        return;
    }
    if (!CountDown && EnemySpawned.empty()) StartCount();
}

void Spawner::StartCount() {
    CountDown = true;
    const float r = eng::Random::value();
    CurrentCounttime = r < multiplerChance ? CountTime : CountTime * COuntMultipler;
    OnCountStart.Invoke();
}

void Spawner::CountDownTime() {
    if (!CountDown) return;
    if (CurrentCounttime <= 0) {
        OnCountDone.Invoke();
        CountDown = false;
    } else {
        CurrentCounttime -= eng::Time::deltaTime;
    }
}

void Spawner::SpawnEnemys() {
    eng::Log::Info("Spawn Enemys");
    const float r = eng::Random::value();
    const int count = r < multiplerChance ? static_cast<int>(enemyMultipler) : 1;
    for (int i = 0; i < count && player; ++i)
        SpawnSurroundEnemy(player->transform().position(), MaterialType::Stone, false);
}

std::string Spawner::FindEnemy(MaterialType materialType) const {
    for (const auto& definition : Enemys)
        if (definition && definition->materialType == materialType) return definition->prefab;
    return "";
}

void Spawner::SpawnSurroundEnemy(eng::Vector3 /*position*/, MaterialType materialType, bool scale) {
    if (!player) return;
    if (!(PlayerDistance() > BaseCampRadius::GetMaxRadiusPlayer() + kSpawnBeyondCamp) ||
        EnemySpawned.size() >= kMaxLiveSpawned)
        return;
    std::string enemyTemplate = FindEnemy(materialType);
    // The night enemy replaces any other on a lucky draw; without one there is no swap.
    if (NightTime::IsNight() && eng::Random::value() <= kNightChance && !currentPrfabs.empty())
        enemyTemplate = currentPrfabs.front();
    if (enemyTemplate.empty()) return;

    const eng::Vector3 p = player->transform().position();
    const float length = glm::length(p);
    const eng::Vector3 away = length > kTooNear ? p / length : eng::Vector3(0);
    const eng::Vector3 point = p + kSpawnAhead * away;
    eng::GameObject* enemy = eng::Instantiate(enemyTemplate, point);  // an unknown template is logged there
    if (!enemy) return;
    eng::GameObject* effect = spawnEffect.empty() ? nullptr : eng::Instantiate(spawnEffect, point);
    if (auto* agent = enemy->GetComponent<EnemyAgent>()) {
        const float templateHp = static_cast<float>(agent->maxHP);
        agent->SetMaxHp(scale ? PlayerDistance() / kGuardScaleDistance * templateHp
                              : templateHp * kPlainHitPoints);
        if (auto* health = enemy->GetComponent<HealthSystem>())
            health->initHealthForEnemy(enemyHealthMultipler);
    }
    if (effect) {
        effect->transform().SetLocalScale(eng::Vector3(1));
        Destroy(*effect, kEffectLifetime);
    }
    EnemySpawned.emplace_back(enemy);
}

eng::Task Spawner::ForceClearEnemy() {
    co_await eng::Delay(kClearMilliseconds);
    for (const auto& enemy : EnemySpawned) {
        if (!enemy) continue;
        if (enemyList) enemyList->Remove(enemy);
        Destroy(*enemy);
    }
    if (enemyList) enemyList->RemoveDestroyed();
    EnemySpawned.clear();
}

void Spawner::RemoveEnemy(eng::GameObject& enemy) {
    std::erase_if(EnemySpawned, [&](const eng::Ref<eng::GameObject>& entry) { return entry == &enemy; });
}

eng::Task Spawner::SpawnOutSide() {
    co_await eng::Delay(kOutsideDelayMilliseconds);
    if (!RootMaterial) co_return;
    const float reach = kOutsideReach * BaseCampRadius::GetMaxRadiusPlayer();
    const std::vector<eng::Transform*> nodes = RootMaterial->transform().children();
    for (eng::Transform* node : nodes) {
        const eng::Vector3 at = node->position();
        eng::Log::Info("posisi Material " + VectorText(at));
        if (!(eng::Distance(at, eng::Vector3(0)) > reach)) continue;
        const float angle = eng::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float r = eng::Random::Range(2.25f, 4.0f);
        const float h = eng::Random::Range(0.1f, 0.2f);
        const std::string& name = node->gameObject().name();
        std::string enemyTemplate;
        for (const GuardByName& guard : kGuardsByName)
            if (name.find(guard.part) != std::string::npos) {
                enemyTemplate = FindEnemy(guard.material);
                break;
            }
        if (enemyTemplate.empty()) continue;
        const eng::Vector3 spot{at.x + std::cos(angle) * std::sqrt(r), h,
                                at.z + std::sin(angle) * std::sqrt(r)};
        eng::GameObject* enemy = eng::Instantiate(enemyTemplate, spot);
        if (!enemy) continue;
        auto* material = node->gameObject().GetComponent<MaterialBase>();
        if (auto* health = enemy->GetComponent<HealthSystem>(); health && material)
            material->SetOnlistenerRespawn([guard = eng::Ref<HealthSystem>(health)] {
                if (guard) guard->Respawn();
            });
    }
}
