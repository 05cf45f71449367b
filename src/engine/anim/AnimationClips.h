#pragma once
#include <memory>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace eng {

// The game's clip library: one JSON file per clip under Animation/Clips, loaded once through
// Resources ("Attack1" is assets/Resources/Animation/Clips/Attack1.json).
class AnimationClips {
public:
    static constexpr std::string_view kFolder = "Animation/Clips";

    // Null, with a log line, when no clip has that name.
    static std::shared_ptr<const AnimationClip> Find(std::string_view name);
};

}  // namespace eng
