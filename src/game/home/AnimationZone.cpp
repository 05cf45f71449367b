#include "game/home/AnimationZone.h"

#include "engine/anim/Animator.h"

namespace Nimbrel {

void AnimationZone::DoAction() {
    InteractionZone::DoAction();
    eng::Animator* animator = otherObject ? otherObject->GetComponentInChildren<eng::Animator>() : nullptr;
    if (animator) animator->CrossFade(animationName, fadeTime);
}

}  // namespace Nimbrel
