#pragma once
#include "engine/core/Math.h"
#include "game/TolvaneEngine/Scripts/Processors/RowColumnHeight.h"

namespace TolvaneEngine {

struct TolvaneHelper {
    // The offset of slot `currentIndex` in the grid: one layer centred on the origin, further
    // slots in further layers above it.
    static eng::Vector3 GetPoint(int currentIndex, const RowColumnHeight& rowColumnHeight);
};

}  // namespace TolvaneEngine
