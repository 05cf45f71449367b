#include "game/TolvaneEngine/Scripts/TweenFeedbacks/ShakeScaleFeedback.h"

#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

namespace TolvaneEngine {

void ShakeScaleFeedback::OnTweening(eng::Transform& trans) {
    TweenHelper::ShakeScale(trans, _targetScale, Duration);
}

}  // namespace TolvaneEngine
