#include "game/TolvaneEngine/Scripts/TweenFeedbacks/PunchScaleFeedback.h"

#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"

namespace TolvaneEngine {

void PunchScaleFeedback::OnTweening(eng::Transform& trans) {
    TweenHelper::CompleteAll(trans);
    TweenHelper::PunchScale(trans, _targetScale, Duration);
}

}  // namespace TolvaneEngine
