#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"

namespace TolvaneEngine {

class AnimatedResourceEntityPool;
class ResourceTargetImage;

// Income shown as an icon that bursts out and flies to the counter, credited when it lands.
class FloatingImageResourceAnimator {
public:
    std::string name;
    std::shared_ptr<AnimatedResourceEntityPool> animatedResourceEntityPool;
    std::shared_ptr<IntVariable> _resource;
    float _visualizationDuration = 1;
    eng::Ref<TolvaneEngine::ResourceTargetImage> ResourceTargetImage;  // the counter shown now

    // Without a counter image to fly to, or an icon to fly, the income is credited at once.
    void Play(eng::Vector3 screenSpacePosition, int resourceAmount);
};

// {"pool": "Tolvane/Pools/IconPool", "resource": "Tolvane/Money", "visualizationDuration": 1}
void from_json(const eng::Json& json, FloatingImageResourceAnimator& animator);

}  // namespace TolvaneEngine
