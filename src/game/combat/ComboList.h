#pragma once
#include <string>

// One step of a combo: the animation state it plays and how long it lasts.
struct ComboList {
    std::string animationName;  // the state to cross-fade to; also searched for in the clip names
    float waitTime = 0;         // seconds; recomputed from the clip whenever a combo starts
};
