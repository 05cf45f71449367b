#include "engine/anim/AnimationClips.h"

#include <string>

#include "engine/assets/Resources.h"

namespace eng {

std::shared_ptr<const AnimationClip> AnimationClips::Find(std::string_view name) {
    if (name.empty() || name.find('/') != std::string_view::npos) {
        Log::Error("animation clip name refused: '" + std::string(name) + "'");
        return nullptr;
    }
    return Resources::Load<AnimationClip>(std::string(kFolder) + "/" + std::string(name));
}

}  // namespace eng
