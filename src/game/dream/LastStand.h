#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
}

// The revive offer that replaces a defeat while the revive skill is active: play goes on in slow
// motion behind it until the player revives.
class LastStand : public eng::Component {
public:
    static inline eng::Ref<LastStand> instance;
    static constexpr float kSlowMotion = 0.1f;

    eng::Ref<eng::CanvasGroup> canvas;
    eng::Ref<eng::GameObject> player;

    void Awake() override;

    void InitLastStand();
    // Back on the feet with `lastStand` of the maximum health; one revive per activation.
    void Revive();
    bool IsOpen() const { return open; }

private:
    bool open = false;
};
