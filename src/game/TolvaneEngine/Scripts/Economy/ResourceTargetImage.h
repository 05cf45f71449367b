#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace TolvaneEngine {

class FloatingImageResourceAnimator;

// The counter image income flies to; it punches at every arrival.
class ResourceTargetImage : public eng::Component {
public:
    std::shared_ptr<FloatingImageResourceAnimator> floatingImageResourceAnimator;
    eng::Ref<eng::GameObject> _resourceImageScalable;
    eng::Tween _tween;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void PlayFeedback();
};

}  // namespace TolvaneEngine
