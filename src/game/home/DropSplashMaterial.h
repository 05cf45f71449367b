#pragma once
#include "engine/core/Component.h"

// The camp's catch zone: a thrown piece that reaches it shrinks away.
class DropSplashMaterial : public eng::Component {
public:
    static constexpr float kShrinkSeconds = 0.5f;
    static constexpr float kDestroySeconds = 0.6f;

    void OnTriggerEnter(eng::Collider& other) override;
};
