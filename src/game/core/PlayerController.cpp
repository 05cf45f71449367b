#include "game/core/PlayerController.h"

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/Helpers.h"

void PlayerController::Start() {
    eng::Time::targetFrameRate = 60;
}

void PlayerController::Update() {
    _input = {eng::Input::GetAxisRaw("Horizontal"), 0, eng::Input::GetAxisRaw("Vertical")};
    if (glm::dot(_input, _input) < 1e-10f) return;
    transform().SetRotation(eng::LookRotation(Helpers::ToIso(_input), eng::kVectorUp));
}

void PlayerController::FixedUpdate() {
    if (!_rb) return;
    float stride = glm::length(_input) > 1e-5f ? 1.0f : 0.0f;
    _rb->MovePosition(_rb->position() + transform().forward() * stride * _speed * eng::Time::deltaTime);
}
