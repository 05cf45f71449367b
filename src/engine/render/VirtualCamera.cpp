#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace eng {

namespace {
long lastEnableOrder = 0;
}

VirtualCamera* VirtualCamera::Live() {
    auto cameras = FindObjectsOfType<VirtualCamera>();
    auto live = std::ranges::max_element(
        cameras, {}, [](const VirtualCamera* c) { return std::pair(c->priority, c->enableOrder_); });
    return live == cameras.end() ? nullptr : *live;
}

void VirtualCamera::OnEnable() {
    enableOrder_ = ++lastEnableOrder;
}

void VirtualCamera::UpdatePose() {
    if (!follow && !followTag.empty()) follow = GameObject::FindWithTag(followTag);
    if (follow) transform().SetPosition(follow->transform().position() + followOffset);
    if (lookAt) {
        Vector3 direction = lookAt->transform().position() - transform().position();
        if (glm::length(direction) > 1e-4f) transform().SetRotation(LookRotation(direction));
    }
}

}  // namespace eng
