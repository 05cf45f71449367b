#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/async/Task.h"
#include "game/combat/ComboList.h"
#include "game/home/InteractionZone.h"

namespace Nimbrel {

// An interaction zone whose action also plays a short sequence of animation states on the
// waiting player, each held for its clip's length plus `offsetTime`. One sequence plays at a
// time, and leaving the zone does not stop it.
class ComboZone : public InteractionZone {
public:
    std::vector<ComboList> comboList;
    float fadeTime = 0.3f;
    float offsetTime = 0;
    bool loop = false;  // scene data no operation reads

    void DoAction() override;
    // The first clip of the player's animation whose name holds `name`; null when none does.
    std::shared_ptr<const eng::AnimationClip> GetAnimationClip(std::string_view name) const;
    eng::Task PlayCombo();
    bool IsPlaying() const { return playing; }

private:
    bool playing = false;
};

}  // namespace Nimbrel
