#include "game/home/DropMovement.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

void DropMovement::Start() {
    currentTime = 0;
    totalDistance = eng::Distance(startPosition, targetPosition);
    journeyDuration = totalDistance / moveSpeed;
    isMoving = true;
}

void DropMovement::Update() {
    if (!isMoving) return;
    currentTime += eng::Time::deltaTime;
    const float t = journeyDuration > 0 ? currentTime / journeyDuration : 1;  // no way to go: arrived
    if (t >= 1) {
        transform().SetPosition(targetPosition);
        isMoving = false;
        Destroy(gameObject());
        return;
    }
    eng::Vector3 position = eng::Lerp(startPosition, targetPosition, eng::Mathf::Clamp01(t));
    position.y += std::sin(t * eng::Mathf::PI) * arcHeight;
    transform().SetPosition(position);
    transform().SetLocalRotation(transform().localRotation() *
                                 eng::Euler({kSpinDegreesPerSecond * eng::Time::deltaTime, 0, 0}));
}
