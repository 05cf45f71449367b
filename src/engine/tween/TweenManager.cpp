#include "engine/tween/TweenManager.h"

namespace eng {

void TweenManager::Update(float, float) {}
void TweenManager::KillAll(bool) {}

}  // namespace eng
