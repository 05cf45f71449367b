#pragma once
#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

// The looping colour pulse of a request card's image, played while the card can be claimed.
class CardPulse : public eng::Component {
public:
    eng::Color pulseColor = eng::Color::White();
    float duration = 0.6f;  // one way, seconds

    void Play();
    // Stops the pulse and puts the image back to its own colour.
    void Pause();
    bool IsPlaying() const { return pulse.IsPlaying(); }

private:
    eng::Tween pulse;
};
