/*
 * Holds an income amount while its icon is in flight and adds it to the variable at most once.
 * Arrival, destruction, a save and reuse of the icon all go through Credit; the first to come
 * pays, and the zeroed amount leaves nothing for the rest.
 */
#include "game/TolvaneEngine/Scripts/Economy/AnimatedResourceEntity.h"

#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Economy/ResourceTargetImage.h"
#include "game/TolvaneEngine/Scripts/Pools/AnimatedResourceEntityPool.h"

namespace TolvaneEngine {

void AnimatedResourceEntity::Initialize(std::shared_ptr<IntVariable> var, int resourceAmount,
                                        ResourceTargetImage& targetImage,
                                        const std::shared_ptr<AnimatedResourceEntityPool>& entityPool,
                                        eng::Vector3 startingPosition) {
    // Settles whatever a reused icon still owes and ends its old subscription before the fields
    // are overwritten.
    Credit();
    _intVariable = std::move(var);
    _resourceAmount = resourceAmount;
    _resourceTargetImage = targetImage;
    _animatedResourceEntityPool = entityPool;
    transform().SetParent(&targetImage.transform(), true);
    transform().SetPosition(startingPosition);
    transform().SetLocalScale(eng::Vector3(0));
    savingHandle_ = SaveManager::Saving += [this] { Credit(); };
}

void AnimatedResourceEntity::Credit() {
    // Unsubscribing before the value is set keeps a save started by a ValueChanged listener from
    // crediting the same amount again.
    if (savingHandle_) SaveManager::Saving -= savingHandle_;
    savingHandle_ = 0;
    if (_intVariable && _resourceAmount != 0)
        _intVariable->SetRuntimeValue(_intVariable->RuntimeValue() + _resourceAmount);
    _resourceAmount = 0;
}

void AnimatedResourceEntity::OnMoveSequenceEnded() {
    Credit();
    transform().SetLocalScale(eng::Vector3(1));
    // Copied out first, because the icon is pooled or destroyed before the feedback plays.
    eng::Ref<ResourceTargetImage> target = _resourceTargetImage;
    if (auto pool = _animatedResourceEntityPool.lock())
        pool->PutBackToPool(*this);
    else
        eng::Object::Destroy(gameObject());
    if (target) target->PlayFeedback();
}

void AnimatedResourceEntity::OnDestroy() {
    Credit();
}

}  // namespace TolvaneEngine
