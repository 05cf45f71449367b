#pragma once
#include "engine/core/Component.h"

namespace TolvaneEngine {

// Sets the engine's target frame rate when it wakes.
class FrameRateUnlocker : public eng::Component {
public:
    int _targetFrameRate = 60;

    void Awake() override;
};

}  // namespace TolvaneEngine
