#include "game/scenes/IsometricCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"

namespace IsometricCamera {

void Build(eng::Scene& scene) {
    const eng::Vector3 eye{-10, 14, -10};
    auto& camera = scene.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPositionAndRotation(eye, eng::LookRotation(-eye));
    camera.AddComponent<eng::Camera>().fieldOfView = 45;
    camera.AddComponent<eng::CameraBrain>();
    auto& vcam = scene.Create("Vcam");
    vcam.transform().SetPositionAndRotation(eye, eng::LookRotation(-eye));
    auto& follow = vcam.AddComponent<eng::VirtualCamera>();
    follow.followTag = "Player";
    follow.followOffset = eye;
    follow.fieldOfView = 45;
}

}  // namespace IsometricCamera
