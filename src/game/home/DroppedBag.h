#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/core/Storage.h"

namespace eng {
class Collider;
}

// The bag thrown to the ground when the player dies. Touching it puts back into the carried bag
// what fits; what does not fit stays in it on the ground.
class DroppedBag : public eng::Component {
public:
    std::vector<Storage> storages;

    void OnTriggerEnter(eng::Collider& other) override;
};
