#include "game/core/FaceCamera.h"

#include "engine/core/Transform.h"

void FaceCamera::LateUpdate() {
    if (!targetCamera) targetCamera = eng::Camera::main();
    if (!targetCamera) return;
    eng::Vector3 toCamera = targetCamera->transform().position() - transform().position();
    toCamera.y = 0;
    if (toCamera == eng::Vector3(0)) return;
    transform().SetRotation(eng::LookRotation(toCamera, eng::kVectorUp));
}
