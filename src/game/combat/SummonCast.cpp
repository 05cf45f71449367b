#include "game/combat/SummonCast.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"

void SummonCast::Start() {
    eng::Transform* point = transform().Find("SummonPoint");
    summonPoint = point ? &point->gameObject() : &gameObject();
}

void SummonCast::DoCast() {
    if (!summonPoint) return;
    const eng::Vector3 at = summonPoint->transform().position();
    for (int i = 0; i < summonCount; ++i) eng::Instantiate(summonPrefab, at);
}
