#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace TolvaneEngine {

// The loading icon's endless squash, hop and land, 2.4 s a loop.
class LoadingScreenTween : public eng::Component {
public:
    eng::Sequence _sequence;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace TolvaneEngine
