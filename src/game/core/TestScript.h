#pragma once
#include "engine/core/Component.h"

namespace Hollowick {

// A trigger that opens the dream level when the player walks into it.
class TestScript : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace Hollowick
