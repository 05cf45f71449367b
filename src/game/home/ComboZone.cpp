#include "game/home/ComboZone.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace Nimbrel {

namespace {

eng::Animator* AnimatorOf(const eng::GameObject* player) {
    return player ? player->GetComponentInChildren<eng::Animator>() : nullptr;
}

}  // namespace

void ComboZone::DoAction() {
    InteractionZone::DoAction();
    if (playing) {
        eng::Log::Info("ComboZone: a combo is still playing; this one is skipped");
        return;
    }
    for (ComboList& step : comboList) {
        const auto clip = GetAnimationClip(step.animationName);
        if (!clip)
            eng::Log::Warning("ComboZone: no animation clip for '" + step.animationName +
                              "'; the step waits 0");
        step.waitTime = clip ? clip->length + offsetTime : 0;
    }
    StartTask(PlayCombo());
}

std::shared_ptr<const eng::AnimationClip> ComboZone::GetAnimationClip(std::string_view name) const {
    const eng::Animator* animator = AnimatorOf(otherObject.get());
    if (!animator || !animator->runtimeAnimatorController()) return nullptr;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
        if (clip->name.find(name) != std::string::npos) return clip;
    return nullptr;
}

eng::Task ComboZone::PlayCombo() {
    playing = true;
    const eng::Ref<eng::GameObject> player = otherObject;
    const std::vector<ComboList> steps = comboList;
    for (const ComboList& step : steps) {
        if (eng::Animator* animator = AnimatorOf(player.get()))
            animator->CrossFade(step.animationName, fadeTime);
        co_await eng::Delay(static_cast<int>(step.waitTime * 1000));
    }
    playing = false;
}

}  // namespace Nimbrel
