#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/config/PlayerSO.h"

// Carries the stat sheet for abilities; it has no behaviour of its own.
class AbilitySystem : public eng::Component {
public:
    std::shared_ptr<PlayerSO> playerData;  // set by the scene
};
