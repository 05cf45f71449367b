#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"
#include "game/home/Cloud.h"

namespace Nimbrel {

// Sends pooled clouds across the day sky, one every `timeSpawn` seconds while fewer than
// `maxCloud` are out; none by night, and every cloud out goes home when the night flag turns.
class CloudManager : public eng::Component {
public:
    static inline eng::Ref<CloudManager> instance;

    float maxCloud = 5;
    eng::Ref<eng::GameObject> camTarget;
    float Xfinish = 0;
    eng::Vector3 startOffsetFromCam{0};
    std::string cloudPrefab;
    float timeSpawn = 5;
    float currenttimeSpawn = 0;
    std::unique_ptr<eng::ObjectPool<eng::Ref<Cloud>>> cloudPool;
    std::vector<eng::Ref<Cloud>> spawnedPool;  // the clouds out
    eng::Ref<eng::GameObject> cloudRoot;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Spawn();
    void ReleasePool(Cloud& cloud);
    void OnNightTime(bool value);

private:
    eng::Ref<Cloud> CreateCloud();

    eng::Event<bool>::Handle nightListener = 0;
};

}  // namespace Nimbrel
