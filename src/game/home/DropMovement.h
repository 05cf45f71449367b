#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

// A piece thrown along an arc from one point to another at a steady pace, spinning; it removes
// itself on arrival.
class DropMovement : public eng::Component {
public:
    float arcHeight = 5;
    float moveSpeed = 5;
    eng::Vector3 startPosition{0};
    eng::Vector3 targetPosition{0};
    float currentTime = 0;
    float totalDistance = 0;
    float journeyDuration = 0;
    bool isMoving = false;

    static constexpr float kSpinDegreesPerSecond = 360;

    void Start() override;
    void Update() override;
};
