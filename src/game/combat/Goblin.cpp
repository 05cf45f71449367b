/*
 * Runs a goblin's theft from arrival to exit. A once-a-second look picks a product and sends the
 * nav agent to it; touching that product triggers the theft, after which hasPick stops further
 * looks and Update waits for the goblin to be back home. It ends by getting home with the loot or
 * by the death event from its HealthSystem, and both ends pass through Leave, which takes it off
 * the spawner's list and the shared enemy list.
 */
#include "game/combat/Goblin.h"

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/combat/GoblinSpawner.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/UICurrencyManager.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/WorkerManager.h"

namespace {
constexpr int kMinCoins = 1;
constexpr int kMaxCoins = 3;
}  // namespace

void Goblin::Start() {
    enemyList = RES::EnemyList();
    enemyList->AddOnce(&gameObject());
    StartTask(LookEverySecond());
    homePosition = transform().position();
    if (itemMesh) itemMesh->visible = false;
    initiateListener();
}

void Goblin::initiateListener() {
    if (healthSystem) onDie = healthSystem->SetListenerOnDie([this] { OnDie(); });
}

void Goblin::OnDestroy() {
    // The listener captures this bare, so it has to go before the goblin does.
    if (healthSystem) healthSystem->RemoveListenerOnDie(onDie);
}

bool Goblin::Dead() const {
    // Health clears its alive flag just before raising OnDie; the goblin's own flag keeps it dead
    // even if that health respawns.
    return dead || (healthSystem && !healthSystem->alive);
}

eng::Task Goblin::LookEverySecond() {
    while (!Dead()) {
        FindItem();
        co_await eng::WaitForSeconds(kLookInterval);
    }
}

void Goblin::FindItem() {
    // One product is pursued until it is taken; if it is destroyed first, the reference turns
    // empty and the next look chooses again.
    if (Dead() || targetItem || hasPick) return;
    std::vector<eng::GameObject*> products;
    if (WorkerManager::instance)
        for (const auto& product : WorkerManager::instance->hasilObj)
            if (product) products.push_back(product.get());
    if (!products.empty()) {
        // The upper bound is left out: with 3 products the index is 0, 1 or 2.
        eng::GameObject& chosen =
            *products[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(products.size())))];
        targetItem = &chosen;
        MoveAgent(chosen.transform().position());
        eng::Log::Info("Item Yang di temukan : " + chosen.name());
    } else if (eng::Distance(transform().position(), homePosition) >= kHomeReach) {
        MoveAgent(homePosition);
    }
}

void Goblin::MoveAgent(eng::Vector3 point) {
    if (animator) animator->SetBool("Move", true);
    if (!agent) return;
    agent->isStopped = false;
    agent->SetDestination(point);
}

void Goblin::StopAgent() {
    if (animator) animator->SetBool("Move", false);
    if (agent) agent->isStopped = true;
}

void Goblin::Update() {
    IsBacFromSteal();
}

void Goblin::IsBacFromSteal() {
    // A goblin also starts within this reach, so being home is not enough to leave: with loot it
    // goes, with a target it keeps walking, with neither it halts.
    if (Dead() || eng::Distance(transform().position(), homePosition) > kHomeReach) return;
    if (hasPick) {
        Leave();
        Destroy(gameObject());
    } else if (!targetItem) {
        StopAgent();
    }
}

void Goblin::OnTriggerEnter(eng::Collider& other) {
    if (Dead() || hasPick || !targetItem || &other.gameObject() != targetItem.get()) return;
    Steal(other.gameObject());
}

void Goblin::Steal(eng::GameObject& product) {
    auto* taken = product.GetComponent<HasilOlah>();
    if (itemMesh) {
        auto& carried = itemMesh->gameObject().AddComponent<HasilOlah>();
        carried.isBuildDifference = true;
        if (taken) carried.hasilOlah = taken->hasilOlah;
        hasilOlah = carried;
        if (const auto* look = product.GetComponentInChildren<eng::MeshRenderer>()) {
            itemMesh->mesh = look->mesh;
            itemMesh->color = look->color;
        }
        itemMesh->visible = true;
    }
    if (agent) agent->speed = kCarryingSpeed;
    hasPick = true;
    if (DATA::d && DATA::d->playerData.currentHasilOlah > 0) --DATA::d->playerData.currentHasilOlah;
    // Taken by a goblin, the product is no one else's.
    if (taken) taken->Claim();
    if (WorkerManager::instance) WorkerManager::instance->Remove(product);
    // The short delay keeps the product alive for the log line below; already off the workers'
    // list, it is not offered to another goblin's look.
    Destroy(product, kTakenProductLifetime);
    if (agent) agent->SetDestination(homePosition);
    eng::Log::Info("Item Yang di ambil : " + product.name());
}

void Goblin::OnDie() {
    if (dead) return;
    dead = true;
    eng::Log::Info("Goblin Is Dying");
    if (hasilOlah) hasilOlah->SplashHasil();
    if (agent) {
        agent->isStopped = true;
        agent->SetEnabled(false);
    }
    if (DATA::d) {
        // The bound is exclusive, hence the + 1: 1, 2 or 3 coins.
        DATA::d->playerData.ModifyCoin(eng::Random::Range(kMinCoins, kMaxCoins + 1));
        // The coins would be lost if nothing else saved before the game closed.
        DATA::d->SaveData();
    }
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
    Leave();
}

void Goblin::Leave() {
    // At death this runs without waiting for the body to be removed, so the spawner counts the
    // goblin as gone at once.
    if (GoblinSpawner::instance) GoblinSpawner::instance->RemoveGoblin(gameObject());
    if (enemyList) {
        enemyList->Remove(&gameObject());
        enemyList->RemoveDestroyed();
    }
}

void Goblin::TakeDamage(float damage) {
    if (healthSystem) healthSystem->TakeDamage(static_cast<int>(damage));
}
