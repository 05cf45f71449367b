#include "engine/anim/RuntimeAnimatorController.h"

#include <algorithm>

#include "engine/anim/AnimatorController.h"

namespace eng {

std::vector<std::shared_ptr<const AnimationClip>> RuntimeAnimatorController::animationClips() const {
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    const AnimatorController* graph = controller();
    if (!graph) return clips;
    for (const AnimatorState& state : graph->states)
        if (auto clip = ClipOf(state); clip && std::ranges::find(clips, clip) == clips.end())
            clips.push_back(std::move(clip));
    return clips;
}

}  // namespace eng
