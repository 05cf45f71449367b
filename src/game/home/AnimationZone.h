#pragma once
#include <string>

#include "game/home/InteractionZone.h"

namespace Nimbrel {

// An interaction zone whose action also cross-fades the waiting player to one animation state.
class AnimationZone : public InteractionZone {
public:
    std::string animationName;
    float fadeTime = 0.3f;  // of the state's length
    bool loop = false;      // scene data no operation reads

    void DoAction() override;
};

}  // namespace Nimbrel
