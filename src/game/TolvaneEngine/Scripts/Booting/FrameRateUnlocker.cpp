#include "game/TolvaneEngine/Scripts/Booting/FrameRateUnlocker.h"

#include "engine/core/Time.h"

namespace TolvaneEngine {

void FrameRateUnlocker::Awake() {
    eng::Time::targetFrameRate = _targetFrameRate;
}

}  // namespace TolvaneEngine
