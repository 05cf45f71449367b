#include "engine/anim/AnimatorOverrideController.h"

#include <stdexcept>

#include "engine/anim/AnimationClips.h"
#include "engine/assets/Resources.h"

namespace eng {

std::shared_ptr<const AnimationClip> AnimatorOverrideController::ClipOf(const AnimatorState& state) const {
    if (!state.motion) return nullptr;
    auto it = overrides.find(state.motion->name);
    return it == overrides.end() ? state.motion : it->second;
}

void from_json(const Json& json, AnimatorOverrideController& controller) {
    std::string path = json.at("controller").get<std::string>();
    controller.runtimeAnimatorController = Resources::Load<AnimatorController>(path);
    if (!controller.runtimeAnimatorController) throw std::invalid_argument("no controller '" + path + "'");
    const Json clips = json.value("clips", Json::object());
    for (const auto& [original, replacement] : clips.items()) {
        std::shared_ptr<const AnimationClip> clip;
        if (replacement.is_string()) {
            clip = AnimationClips::Find(replacement.get<std::string>());
            if (!clip) throw std::invalid_argument("no clip '" + replacement.get<std::string>() + "'");
        } else {
            auto inlineClip = std::make_shared<AnimationClip>(replacement.get<AnimationClip>());
            if (inlineClip->name.empty()) inlineClip->name = original;
            clip = std::move(inlineClip);
        }
        controller.overrides[original] = std::move(clip);
    }
}

}  // namespace eng
