#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Nimbrel {

// One cloud of the day sky: it starts `Xfinish` beyond its target on +x and drifts along -x
// until it lies `Xfinish` beyond the other side, then goes back to the cloud manager's pool.
class Cloud : public eng::Component {
public:
    float speed = 5;  // redrawn at each launch
    eng::Ref<eng::GameObject> camTarget;
    float Xfinish = 0;
    eng::Vector3 startOffsetFromCam{0};
    bool finish = false;

    // Places the cloud, reshapes each of its parts and draws its speed.
    void StartCloud(eng::Vector3 offset, eng::GameObject* target, float xFinish);
    void Finish();
    void Update() override;
};

}  // namespace Nimbrel
