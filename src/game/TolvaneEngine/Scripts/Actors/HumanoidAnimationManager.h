#pragma once
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace TolvaneEngine {

// The thin layer over a character's animator: movement, work loops and named states.
class HumanoidAnimationManager : public eng::Component {
public:
    static constexpr float kDefaultFade = 0.1f;

    eng::Ref<eng::Animator> _animator;
    // Parameter names of the character's controller.
    std::string _interactionName;
    std::string _interactionSpeedName;
    std::string _moveName;

    void Awake() override;

    // The move parameter becomes the stick's length.
    void PlayMove(eng::Vector2 direction);
    void PlayMove(float speed);
    void PlayInteraction(int type, float speed);
    // Interaction -1 ends the work loop.
    void StopInteraction();
    // Cross-fades with a duration that is a fraction of the current state's clip.
    void PlayAnimation(std::string_view name, float fade = kDefaultFade);

private:
    int _moveId = 0;
    int _interactionId = 0;
    int _interactionSpeedId = 0;
};

}  // namespace TolvaneEngine
