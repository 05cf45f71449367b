#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"

namespace TolvaneEngine {

class AnimatedResourceEntityPool;
class ResourceTargetImage;

// An income icon flying to its counter. Its amount is credited on arrival, or sooner when the icon
// is destroyed on the way (a scene change) or the variables are saved meanwhile.
class AnimatedResourceEntity : public eng::Component {
public:
    std::shared_ptr<IntVariable> _intVariable;
    std::weak_ptr<AnimatedResourceEntityPool> _animatedResourceEntityPool;
    eng::Ref<ResourceTargetImage> _resourceTargetImage;
    int _resourceAmount = 0;

    void Initialize(std::shared_ptr<IntVariable> var, int resourceAmount, ResourceTargetImage& targetImage,
                    const std::shared_ptr<AnimatedResourceEntityPool>& entityPool,
                    eng::Vector3 startingPosition);
    void OnMoveSequenceEnded();
    void OnDestroy() override;

private:
    void Credit();
    int savingHandle_ = 0;
};

}  // namespace TolvaneEngine
