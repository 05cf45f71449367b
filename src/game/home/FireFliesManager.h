#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/Ref.h"

namespace Nimbrel {

// Scatters `totalFireFlies` pooled fireflies over a disc of radius 40 around the world origin
// when night falls, and takes them all back at daybreak.
class FireFliesManager : public eng::Component {
public:
    static constexpr float kRadius = 40;

    std::string fireFliesPrefab;
    float defaultY = 0;
    int totalFireFlies = 0;
    std::vector<eng::Ref<eng::GameObject>> fireFliesObjects;  // the fireflies out
    std::unique_ptr<eng::ObjectPool<eng::Ref<eng::GameObject>>> fireFliesPool;
    eng::Ref<eng::GameObject> fireFliesRoot;

    void Start() override;
    void OnDestroy() override;

    void ToogleFireFlies(bool night);
    void SpawnRandomizeFrieFlies();
    void CreateFireFlies(eng::Vector3 point);
    void DestroyFireFlies();

private:
    eng::Ref<eng::GameObject> MakeFireFly();

    eng::Event<bool>::Handle nightListener = 0;
};

}  // namespace Nimbrel
