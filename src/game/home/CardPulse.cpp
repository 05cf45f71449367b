#include "game/home/CardPulse.h"

#include "engine/tween/LoopType.h"
#include "engine/ui/Image.h"

void CardPulse::Play() {
    if (pulse.IsActive()) {
        pulse.Play();
        return;
    }
    auto* image = GetComponent<eng::Image>();
    if (!image) return;
    pulse = eng::Tween::Color(*image, pulseColor, duration)
                .SetEase(eng::Ease::InOutSine)
                .SetLoops(-1, eng::LoopType::Yoyo)
                .SetAutoKill(false);
}

void CardPulse::Pause() {
    pulse.Rewind();
}
