#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

// One member of the base camp's crew and where it is in its work cycle.
struct Worker {
    eng::Ref<eng::GameObject> workerGb;
    bool onWork = true;
    bool onPick = false;  // walking to its claimed product
    bool onJobDone = true;
    bool onRandomWalk = false;
    float initialDuration = 0;
    float initialCooldown = 0;
    float duration = 0;
    float cooldown = 0;
    float speed = 0;
    eng::Ref<eng::GameObject> target;  // the claimed product
    eng::Tween walk;                   // the walk under way; a new one replaces it, not the scale-in
};
