#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

// The fill ring of a dream pickup: it fills over `waitTime` seconds of scaled time while the
// player stands within `radius`, and empties when the player steps away.
struct PickupRing {
    // One frame of the ring; true once it is full.
    static bool Step(eng::GameObject& pickup, const eng::Ref<eng::GameObject>& player,
                     const eng::Ref<eng::GameObject>& groupLoading, const eng::Ref<eng::Image>& cooldown,
                     bool& coolingDown, float waitTime, float radius) {
        if (player) {
            const float d = eng::Distance(player->transform().position(), pickup.transform().position());
            coolingDown = d < radius;
            if (groupLoading) groupLoading->SetActive(coolingDown);
            if (!coolingDown && cooldown) cooldown->fillAmount = 0;
        }
        if (!cooldown) return false;
        if (coolingDown) cooldown->fillAmount += eng::Time::deltaTime / waitTime;
        return cooldown->fillAmount >= 1;
    }
};
