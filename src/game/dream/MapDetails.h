#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/dream/EnemyWave.h"

// The authored waves of a map (a data holder; the level flow does not read it).
class MapDetails : public eng::Component {
public:
    std::vector<EnemyWave> wave;
};
