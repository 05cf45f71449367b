#pragma once
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace TolvaneEngine {

class LevelGenerator;
class Portal;

// One piece of a generated level: content goes around its centre, the next tile at its end.
class Tile : public eng::Component {
public:
    eng::Vector2 _spawnRange{0};  // the largest offset of a group along x, then z
    eng::Ref<eng::GameObject> _centerPoint;
    eng::Ref<eng::GameObject> _endPoint;
    float _heightOffsetForGroup = 0;

    eng::Vector3 GetEndPoint() const;
    // A copy of the group template at a random offset from the centre, turned half round.
    eng::GameObject* SpawnGroup(std::string_view group);
    Portal* SpawnPortal(std::string_view portal, const std::shared_ptr<LevelGenerator>& blg);

private:
    eng::Vector3 Center() const;
};

}  // namespace TolvaneEngine
