/*
 * Runs the crew as a small state machine, stepped once per frame for each worker whose object
 * still exists. The flag onWork picks the branch: Work spends the duration on fetching or
 * wandering, and Rest counts the cooldown down at home. Walks are tweens, so the steps start a
 * walk and its completion callback sets the flags the next step reads. A product is claimed by
 * moving it from hasilObj into a worker's target, and CreateWorker hands claims back before it
 * drops the old records.
 */
#include "game/home/WorkerManager.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/home/BaseCampManager.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/OlahBahanManager.h"

namespace {

// Walking times divide by this floor, so it has to stay above 0. At this speed 3 units take 30
// seconds.
constexpr float kSlowest = 0.1f;  // units per second, for a speed set at 0 or below

eng::Vector3 Flat(eng::Vector3 point) {
    return {point.x, 0, point.z};
}

// Looks at the point from the body's own height, so the worker turns without tilting. A point
// straight above, below or at the body gives no direction and leaves the rotation as it is.
void Face(eng::Transform& transform, eng::Vector3 point) {
    const eng::Vector3 level(point.x, transform.position().y, point.z);
    if (eng::Distance(level, transform.position()) > 0) transform.LookAt(level);
}

}  // namespace

// The target has to be set before SetTimer, because SetTimer spawns the crew at HomeSpot.
void WorkerManager::Start() {
    if (BaseCampManager::Instance) target = BaseCampManager::Instance->baseCamp;
    if (!target) eng::Log::Warning("WorkerManager: no camp building; the crew lives at the origin");
    SetTimer();
}

eng::Vector3 WorkerManager::HomeSpot() const {
    return (target ? target->transform().position() : eng::Vector3(0)) + offsetPosition;
}

void WorkerManager::SetTimer() {
    // Every run starts from the scene's values, so upgrades bought earlier count once.
    if (!baseTaken) {
        baseDuration = durationWorker;
        baseCooldown = cooldownWorker;
        baseSpeed = speedWorker;
        baseTaken = true;
    }
    const BuffWorker buff =
        BaseCampManager::Instance ? BaseCampManager::Instance->GetBuffWorker() : BuffWorker{};
    workerCount = std::max(0, buff.valueWorker);
    // With a base of 10 and a buff of 4 this gives 14 on the first call and 14 again on the
    // second, since the sum starts from the base and not from the last result.
    durationWorker = baseDuration + buff.valueIncreaseDurationWorker;
    // A base of 5 reduced by 7 gives 0, not -2. Rest then ends on the first update after GoHome.
    cooldownWorker = std::max(0.0f, baseCooldown - buff.valueDescreaseCDWorker);
    speedWorker = baseSpeed + buff.valueIncreaseSpeedWorker;
    if (speedWorker <= 0) {
        eng::Log::Warning("WorkerManager: worker speed " + std::to_string(speedWorker) + " is not above 0");
        speedWorker = kSlowest;
    }
    for (Worker& worker : currentWorker) {
        worker.initialDuration = durationWorker;
        worker.initialCooldown = cooldownWorker;
        worker.speed = speedWorker;
    }
    CreateWorker();
}

// Drops null and duplicate products. With a duplicate in the list, two workers could claim the
// same product, as a claim removes a single entry.
void WorkerManager::Offer(const eng::Ref<eng::GameObject>& product) {
    if (product && std::ranges::find(hasilObj, product) == hasilObj.end()) hasilObj.push_back(product);
}

// Claimed products are no longer in hasilObj, so they have to be offered again before the records
// that hold them are cleared.
void WorkerManager::CreateWorker() {
    for (const Worker& worker : currentWorker)
        if (!TakenByOthers(worker)) Offer(worker.target);
    std::erase_if(hasilObj, [](const eng::Ref<eng::GameObject>& product) { return !product; });
    currentWorker.clear();
    eng::Transform* root = rootWorker ? &rootWorker->transform() : nullptr;
    if (root)
        for (int i = root->childCount() - 1; i >= 0; --i) {
            eng::GameObject& old = root->GetChild(i).gameObject();
            // The tweens end before the destroy, so none keeps moving a body that is about to go.
            eng::Tweens::Kill(old.transform());
            eng::Object::Destroy(old);
        }
    for (int i = 0; i < workerCount; ++i) {
        eng::GameObject* copy = eng::Instantiate(workerPrefab, HomeSpot(), eng::IdentityRotation(), root);
        if (!copy) {
            eng::Log::Error("WorkerManager: no worker template '" + workerPrefab + "'");
            return;
        }
        copy->transform().SetLocalScale(eng::Vector3(1));
        // Starts free and at work: with onJobDone set and no target, the worker can claim a
        // product on its first update.
        currentWorker.push_back(Worker{.workerGb = copy,
                                       .onWork = true,
                                       .onPick = false,
                                       .onJobDone = true,
                                       .onRandomWalk = false,
                                       .initialDuration = durationWorker,
                                       .initialCooldown = cooldownWorker,
                                       .duration = durationWorker,
                                       .cooldown = cooldownWorker,
                                       .speed = speedWorker,
                                       .target = nullptr,
                                       .walk = {}});
    }
}

void WorkerManager::Update() {
    for (Worker& worker : currentWorker) {
        if (!worker.workerGb) continue;
        if (worker.onWork)
            Work(worker);
        else
            Rest(worker);
    }
}

// Brings the worker back once its cooldown is used up, with a fresh duration and cleared walking
// flags.
void WorkerManager::Rest(Worker& worker) {
    worker.cooldown -= eng::Time::deltaTime;
    if (worker.cooldown > 0) return;
    worker.duration = worker.initialDuration;
    eng::Transform& body = worker.workerGb->transform();
    // The walk home may still be running. From 12 units away at speed 3 it takes 4 seconds, so
    // with a cooldown of 2 the worker is cut off halfway and placed at home.
    eng::Tweens::Kill(body);
    body.SetPosition(HomeSpot());
    eng::Tween::Scale(body, 1.0f, kShowSeconds);
    worker.onWork = true;
    worker.onPick = false;
    worker.onRandomWalk = false;
}

// The order matters: a lost product is dropped first, then the worker walks or claims, and the
// time is checked last. A product claimed in one frame is walked to from the next.
void WorkerManager::Work(Worker& worker) {
    worker.duration -= eng::Time::deltaTime;
    if (TakenByOthers(worker)) {
        // The player or a goblin got there first: the walk ends as if it had arrived.
        worker.walk.Kill();
        // With the target gone, the code below can claim another product in this same frame.
        worker.target = nullptr;
        worker.onPick = false;
        worker.onJobDone = true;
    }
    if (worker.target) {
        worker.onRandomWalk = false;
        if (!worker.onPick) WalkToProduct(worker);
    } else if (!worker.onPick) {
        if (eng::GameObject* product = GetAvailableHasilOlah()) {
            worker.target = product;
            worker.onJobDone = false;
        } else if (!worker.onRandomWalk) {
            // Set before the walk starts and cleared when it ends, so a new spot is not picked
            // every frame.
            worker.onRandomWalk = true;
            RandomWalk(worker);
        }
    }
    // Being out of time does not break off a fetch: claiming clears onJobDone, and arriving or
    // losing the product sets it again.
    if (worker.duration <= 0 && (worker.onJobDone || (worker.onRandomWalk && worker.onPick))) GoHome(worker);
}

// A target that reads null while onPick is set means the product vanished during the walk. Null
// without onPick just means nothing is being fetched.
bool WorkerManager::TakenByOthers(const Worker& worker) {
    // Destroyed while walked to, hidden, or collected by the player or a goblin.
    if (!worker.target) return worker.onPick;
    const auto* product = worker.target->GetComponent<HasilOlah>();
    return !worker.target->activeInHierarchy() || (product && product->IsCollected());
}

float WorkerManager::Seconds(eng::Vector3 from, eng::Vector3 to) const {
    return eng::Distance(from, to) / std::max(speedWorker, kSlowest);
}

void WorkerManager::SetMove(const Worker& worker, bool moving) const {
    if (auto* animator = worker.workerGb->GetComponent<eng::Animator>()) animator->SetBool("Move", moving);
}

// Sets onPick so that Work starts the walk once. The goal is read here and not followed later; 6
// units at speed 3 take 2 seconds.
void WorkerManager::WalkToProduct(Worker& worker) {
    worker.onPick = true;
    eng::Transform& body = worker.workerGb->transform();
    const eng::Vector3 goal = worker.target->transform().position();
    Face(body, goal);
    SetMove(worker, true);
    worker.walk.Kill();
    worker.walk =
        eng::Tween::Move(body, goal, eng::Distance(body.position(), goal) / std::max(worker.speed, kSlowest))
            .SetEase(eng::Ease::Linear)
            .OnComplete([self = eng::Ref<WorkerManager>(this), who = worker.workerGb] {
                // The record is looked up again by its object, because CreateWorker may have
                // replaced the vector and a captured Worker reference would dangle.
                Worker* arrived = self && who ? self->FindWorker(*who) : nullptr;
                if (!arrived) return;
                arrived->target = nullptr;
                arrived->onPick = false;
                arrived->onJobDone = true;
            });
}

// Wanders to a random ground point near the forge, or towards home when there is no forge manager.
void WorkerManager::RandomWalk(Worker& worker) {
    eng::Transform& body = worker.workerGb->transform();
    const eng::Vector3 spot = OlahBahanManager::Instance
                                  ? Flat(OlahBahanManager::Instance->GetRandomPositionInCylinder())
                                  : Flat(HomeSpot());
    Face(body, spot);
    SetMove(worker, true);
    worker.walk.Kill();
    worker.walk =
        eng::Tween::Move(body, spot, eng::Distance(body.position(), spot) / std::max(worker.speed, kSlowest))
            .SetEase(eng::Ease::Linear)
            .OnComplete([self = eng::Ref<WorkerManager>(this), who = worker.workerGb] {
                if (Worker* arrived = self && who ? self->FindWorker(*who) : nullptr)
                    arrived->onRandomWalk = false;
            });
}

// The cooldown starts on departure, so the way home counts as rest.
void WorkerManager::GoHome(Worker& worker) {
    worker.target = nullptr;
    worker.cooldown = worker.initialCooldown;
    eng::Transform& body = worker.workerGb->transform();
    eng::Tweens::Kill(body);
    const eng::Vector3 home = HomeSpot();
    Face(body, home);
    eng::Tween::Move(body, home, eng::Distance(body.position(), home) / std::max(worker.speed, kSlowest))
        .OnComplete([self = eng::Ref<WorkerManager>(this), who = worker.workerGb] {
            if (!self || !who) return;
            // The body is shrunk to nothing but stays active; Rest scales it up again.
            eng::Tween::Scale(who->transform(), 0.0f, kShowSeconds);
            if (Worker* home = self->FindWorker(*who)) self->SetMove(*home, false);
        });
    worker.onWork = false;
}

eng::GameObject* WorkerManager::GetAvailableHasilOlah() {
    std::erase_if(hasilObj, [](const eng::Ref<eng::GameObject>& product) { return !product; });
    if (hasilObj.empty()) return nullptr;
    const auto pick = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(hasilObj.size())));
    eng::GameObject* product = hasilObj[pick].get();
    // Taking the entry out is the claim itself: no other worker can draw it now.
    hasilObj.erase(hasilObj.begin() + static_cast<std::ptrdiff_t>(pick));
    return product;
}

// The pointer leads into currentWorker, so it is valid only until the crew is rebuilt.
Worker* WorkerManager::FindWorker(const eng::GameObject& object) {
    const auto found =
        std::ranges::find_if(currentWorker, [&](const Worker& w) { return w.workerGb == &object; });
    return found == currentWorker.end() ? nullptr : &*found;
}

// Affects unclaimed products. A worker already walking to one finds out through TakenByOthers.
void WorkerManager::Remove(const eng::GameObject& product) {
    std::erase_if(hasilObj,
                  [&](const eng::Ref<eng::GameObject>& entry) { return !entry || entry == &product; });
}
