#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Collider;
struct Collision;
}  // namespace eng

// Flies its object along its forward axis at `speed` and reports every object it runs into.
class ProjectileMover : public eng::Component {
public:
    float speed = 0;  // units per second of scaled time
    eng::Event<eng::GameObject&> OnHit;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(eng::Collision& collision) override;
};
