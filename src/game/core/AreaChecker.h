#pragma once
#include "engine/core/Component.h"

namespace Nimbrel {

// Placed in the playable scenes: remembers the scene (and mining world) for the next boot.
class AreaChecker : public eng::Component {
public:
    void Start() override;
    void ResetProgresion() {}
};

}  // namespace Nimbrel
