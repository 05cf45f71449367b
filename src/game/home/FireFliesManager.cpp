#include "game/home/FireFliesManager.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/home/DayNightCycle.h"

namespace Nimbrel {

namespace {

constexpr int kDefaultCapacity = 10;
constexpr int kMostKept = 100;

// A point drawn evenly from the unit disc.
eng::Vector2 InsideUnitCircle() {
    while (true) {
        const eng::Vector2 point{eng::Random::Range(-1.0f, 1.0f), eng::Random::Range(-1.0f, 1.0f)};
        if (point.x * point.x + point.y * point.y <= 1) return point;
    }
}

}  // namespace

void FireFliesManager::Start() {
    if (!fireFliesRoot) fireFliesRoot = &eng::GameObject::Create("FireFliesRoot");
    fireFliesPool =
        std::make_unique<eng::ObjectPool<eng::Ref<eng::GameObject>>>([this] { return MakeFireFly(); },
                                                                     [this](eng::Ref<eng::GameObject>& fly) {
                                                                         if (!fly) return;
                                                                         fly->SetActive(true);
                                                                         fireFliesObjects.push_back(fly);
                                                                     },
                                                                     [](eng::Ref<eng::GameObject>& fly) {
                                                                         if (fly) fly->SetActive(false);
                                                                     },
                                                                     [](eng::Ref<eng::GameObject>& fly) {
                                                                         if (fly)
                                                                             eng::Object::Destroy(fly.get());
                                                                     },
                                                                     kDefaultCapacity, kMostKept);
    if (!DayNightCycle::instance) {
        eng::Log::Warning("FireFliesManager: no day-night cycle in the scene; no fireflies");
        return;
    }
    nightListener =
        DayNightCycle::instance->SetListenerToogle([self = eng::Ref<FireFliesManager>(this)](bool night) {
            if (self) self->ToogleFireFlies(night);
        });
}

void FireFliesManager::OnDestroy() {
    if (DayNightCycle::instance && nightListener)
        DayNightCycle::instance->RemoveListenerToogle(nightListener);
}

eng::Ref<eng::GameObject> FireFliesManager::MakeFireFly() {
    eng::GameObject* fly =
        eng::Instantiate(fireFliesPrefab, fireFliesRoot ? &fireFliesRoot->transform() : nullptr);
    if (fly) fly->SetActive(false);
    return fly;
}

void FireFliesManager::ToogleFireFlies(bool night) {
    if (night)
        SpawnRandomizeFrieFlies();
    else
        DestroyFireFlies();
}

void FireFliesManager::SpawnRandomizeFrieFlies() {
    for (int i = 0; i < totalFireFlies; ++i) {
        const eng::Vector2 point = InsideUnitCircle() * kRadius;
        CreateFireFlies({point.x, defaultY, point.y});
    }
}

void FireFliesManager::CreateFireFlies(eng::Vector3 point) {
    if (!fireFliesPool) return;
    eng::Ref<eng::GameObject> fly = fireFliesPool->Get();
    if (fly) fly->transform().SetPosition(point);
}

void FireFliesManager::DestroyFireFlies() {
    const std::vector<eng::Ref<eng::GameObject>> out = std::move(fireFliesObjects);
    fireFliesObjects.clear();
    for (const eng::Ref<eng::GameObject>& fly : out)
        if (fly) fireFliesPool->Release(fly);
}

}  // namespace Nimbrel
