#pragma once
#include "engine/assets/Json.h"

namespace TolvaneEngine {

// Movement speeds of an actor, kept as a configuration asset.
struct ActorMovementData {
    float SideMoveSpeed = 0;
    float ForwardMoveSpeed = 0;
};

inline void from_json(const eng::Json& json, ActorMovementData& data) {
    data.SideMoveSpeed = json.value("SideMoveSpeed", data.SideMoveSpeed);
    data.ForwardMoveSpeed = json.value("ForwardMoveSpeed", data.ForwardMoveSpeed);
}

}  // namespace TolvaneEngine
