#pragma once

namespace TolvaneEngine {

// One step of a node's hit points and the items its completion drops.
struct Threshold {
    int HitPoint = 0;
    int PickableSpawnCount = 0;
};

}  // namespace TolvaneEngine
