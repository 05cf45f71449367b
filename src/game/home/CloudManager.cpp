#include "game/home/CloudManager.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/home/DayNightCycle.h"

namespace Nimbrel {

namespace {

constexpr int kDefaultCapacity = 5;
constexpr int kMostKept = 10;
constexpr int kNearestZ = -18;
constexpr int kFarthestZ = 10;  // exclusive

}  // namespace

void CloudManager::Start() {
    instance = this;
    currenttimeSpawn = timeSpawn;
    if (!cloudRoot) cloudRoot = &eng::GameObject::Create("CloudRoot");
    cloudPool =
        std::make_unique<eng::ObjectPool<eng::Ref<Cloud>>>([this] { return CreateCloud(); },
                                                           [this](eng::Ref<Cloud>& cloud) {
                                                               if (!cloud) return;
                                                               cloud->gameObject().SetActive(true);
                                                               spawnedPool.push_back(cloud);
                                                           },
                                                           [this](eng::Ref<Cloud>& cloud) {
                                                               std::erase(spawnedPool, cloud);
                                                               if (cloud)
                                                                   cloud->gameObject().SetActive(false);
                                                           },
                                                           [](eng::Ref<Cloud>& cloud) {
                                                               if (cloud)
                                                                   eng::Object::Destroy(cloud->gameObject());
                                                           },
                                                           kDefaultCapacity, kMostKept);
    if (!DayNightCycle::instance) {
        eng::Log::Warning("CloudManager: no day-night cycle in the scene; no clouds");
        return;
    }
    nightListener =
        DayNightCycle::instance->SetListenerToogle([self = eng::Ref<CloudManager>(this)](bool night) {
            if (self) self->OnNightTime(night);
        });
}

void CloudManager::OnDestroy() {
    if (DayNightCycle::instance && nightListener)
        DayNightCycle::instance->RemoveListenerToogle(nightListener);
}

eng::Ref<Cloud> CloudManager::CreateCloud() {
    eng::GameObject* object = eng::Instantiate(cloudPrefab, cloudRoot ? &cloudRoot->transform() : nullptr);
    if (!object) return nullptr;
    object->SetActive(false);
    Cloud* cloud = object->GetComponent<Cloud>();
    if (!cloud) cloud = &object->AddComponent<Cloud>();
    return cloud;
}

void CloudManager::Update() {
    if (static_cast<float>(spawnedPool.size()) >= maxCloud) return;
    currenttimeSpawn -= eng::Time::deltaTime;
    if (currenttimeSpawn >= 0) return;
    currenttimeSpawn = timeSpawn;
    Spawn();
}

void CloudManager::Spawn() {
    if (!DayNightCycle::instance || DayNightCycle::instance->GetnightTime()) return;
    eng::Ref<Cloud> cloud = cloudPool->Get();
    if (!cloud) return;
    const eng::Vector3 offset{startOffsetFromCam.x, startOffsetFromCam.y,
                              static_cast<float>(eng::Random::Range(kNearestZ, kFarthestZ))};
    cloud->StartCloud(offset, camTarget.get(), Xfinish);
}

void CloudManager::ReleasePool(Cloud& cloud) {
    if (cloudPool) cloudPool->Release(eng::Ref<Cloud>(cloud));
}

void CloudManager::OnNightTime(bool /*value*/) {
    // Nightfall and daybreak alike clear the sky.
    const std::vector<eng::Ref<Cloud>> out = spawnedPool;
    for (const eng::Ref<Cloud>& cloud : out)
        if (cloud) cloudPool->Release(cloud);
    spawnedPool.clear();
}

}  // namespace Nimbrel
