#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerManager.h"

namespace TolvaneEngine {

// Hires workers for one route between two stops; scenes wire `Assign` to a button or an event.
class WorkerAssigner : public eng::Component {
public:
    std::shared_ptr<WorkerManager> _workerManager;
    eng::Ref<eng::GameObject> _instantiatingPoint;
    eng::Vector3 _loadPoint{0};
    eng::Vector3 _unloadTarget{0};
    float _loadTime = 2;
    float _unloadTime = 2;
    int _assignedAtStart = 0;  // workers hired as the scene starts

    void Start() override;
    void Assign();
};

}  // namespace TolvaneEngine
