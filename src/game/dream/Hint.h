#pragma once
#include "engine/core/Component.h"

// The point a dream map's guidance arrow leads to: the player reaching it hides the arrow.
class Hint : public eng::Component {
public:
    void OnTriggerEnter(eng::Collider& other) override;
};
