#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"

#include <glm/geometric.hpp>

namespace TolvaneEngine {

void HumanoidAnimationManager::Awake() {
    _moveId = eng::Animator::StringToHash(_moveName);
    _interactionId = eng::Animator::StringToHash(_interactionName);
    _interactionSpeedId = eng::Animator::StringToHash(_interactionSpeedName);
}

void HumanoidAnimationManager::PlayMove(eng::Vector2 direction) {
    PlayMove(glm::length(direction));
}

void HumanoidAnimationManager::PlayMove(float speed) {
    if (_animator) _animator->SetFloat(_moveId, speed);
}

void HumanoidAnimationManager::PlayInteraction(int type, float speed) {
    if (!_animator) return;
    _animator->SetFloat(_interactionSpeedId, speed);
    _animator->SetInteger(_interactionId, type);
}

void HumanoidAnimationManager::StopInteraction() {
    if (_animator) _animator->SetInteger(_interactionId, -1);
}

void HumanoidAnimationManager::PlayAnimation(std::string_view name, float fade) {
    if (_animator) _animator->CrossFade(name, fade);
}

}  // namespace TolvaneEngine
