#include "game/home/Cloud.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/home/CloudManager.h"

namespace Nimbrel {

namespace {

constexpr float kDrift = 0.25f;

}  // namespace

void Cloud::StartCloud(eng::Vector3 offset, eng::GameObject* target, float xFinish) {
    camTarget = target;
    Xfinish = xFinish;
    startOffsetFromCam = offset;
    const eng::Vector3 origin = target ? target->transform().position() : eng::Vector3(0);
    transform().SetPosition(origin + offset + eng::Vector3(Xfinish, 0, 0));
    for (eng::Transform* part : transform().children())
        part->SetLocalScale({eng::Random::Range(4.0f, 7.0f), 0.1f, eng::Random::Range(4.0f, 7.0f)});
    speed = eng::Random::Range(1.0f, 2.5f);
    finish = false;
}

void Cloud::Finish() {
    finish = true;
    if (CloudManager::instance) CloudManager::instance->ReleasePool(*this);
}

void Cloud::Update() {
    if (finish) return;
    const float originX = camTarget ? camTarget->transform().position().x : 0;
    if (transform().position().x < originX + startOffsetFromCam.x - Xfinish) {
        Finish();
        return;
    }
    transform().SetPosition(transform().position() -
                            eng::Vector3(kDrift * speed * eng::Time::deltaTime, 0, 0));
}

}  // namespace Nimbrel
