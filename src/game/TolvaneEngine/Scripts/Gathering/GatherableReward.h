#pragma once
#include <memory>

#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace TolvaneEngine {

// So many items from one pool.
struct GatherableReward {
    std::shared_ptr<TolvaneEngine::PickablePool> PickablePool;
    int Amount = 0;
};

}  // namespace TolvaneEngine
