#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "game/combat/CastAttack.h"

// Calls `summonCount` copies of a template to the summon point.
class SummonCast : public CastAttack {
public:
    std::string summonPrefab;
    int summonCount = 0;
    eng::Ref<eng::GameObject> summonPoint;  // the child "SummonPoint", or the enemy itself

    void Start() override;
    void DoCast() override;
};
