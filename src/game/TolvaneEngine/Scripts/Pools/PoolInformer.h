#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace TolvaneEngine {

// The sentinel a pool leaves in the scene of its objects: its destruction tells the pool that
// the scene, and every object it pooled there, has gone.
class PoolInformer : public eng::Component {
public:
    eng::Event<> Destroyed;

    void OnDestroy() override { Destroyed.Invoke(); }
};

}  // namespace TolvaneEngine
