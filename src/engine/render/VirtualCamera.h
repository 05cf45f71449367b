#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

// A pose the camera can take. Of the active ones, the one with the highest priority is live (on
// a tie, the one enabled last); a CameraBrain moves the camera to it.
class VirtualCamera : public Component {
public:
    int priority = 10;
    Ref<GameObject> follow;  // when set, the pose keeps followOffset from it
    std::string followTag;   // with no follow set, the first object with this tag is followed
    Ref<GameObject> lookAt;  // when set, the pose turns toward it
    Vector3 followOffset{-10, 14, -10};
    float fieldOfView = 60;

    static VirtualCamera* Live();

    // Moves this object to its follow and look-at targets.
    void UpdatePose();

    void OnEnable() override;
    void LateUpdate() override { UpdatePose(); }

private:
    long enableOrder_ = 0;
};

}  // namespace eng
