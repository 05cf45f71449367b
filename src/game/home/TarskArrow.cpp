#include "game/home/TarskArrow.h"

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "game/home/RealHome.h"

namespace Nimbrel {

namespace {

constexpr float kOut = 1.7f;
constexpr float kBack = 1.5f;
constexpr float kBobSeconds = 0.25f;

}  // namespace

void TarskArrow::Start() {
    if (!RealHome::instance) {
        eng::Log::Warning("TarskArrow: no home in the scene to point at; the arrow idles");
        return;
    }
    DoArrowSequence();
    homeListener = RealHome::instance->SetOnToogleVisibility([self = eng::Ref<TarskArrow>(this)](bool home) {
        if (self) self->ToogleActive(home);
    });
    // An arrow made after the home has looked takes what it found.
    ToogleActive(RealHome::instance->GetIsVisibleInCam());
}

void TarskArrow::OnDestroy() {
    bob.Kill();
    if (RealHome::instance && homeListener) RealHome::instance->RemoveOnToogelToogleVisibility(homeListener);
}

void TarskArrow::DoArrowSequence() {
    if (transform().childCount() == 0) return;
    eng::Transform& part = transform().GetChild(0);
    bob.Kill();
    bob = eng::Sequence::Create()
              .Append(eng::Tween::LocalMoveZ(part, kOut, kBobSeconds))
              .Append(eng::Tween::LocalMoveZ(part, kBack, kBobSeconds))
              .SetLoops(-1, eng::LoopType::Restart);
}

void TarskArrow::Update() {
    if (!homeListener) return;
    const eng::Vector3 here = transform().position();
    const eng::Vector3 toward{target.x - here.x, 0, target.z - here.z};
    if (glm::length(toward) > 1e-4f) transform().SetRotation(eng::LookRotation(toward));
}

void TarskArrow::ToogleActive(bool active) {
    gameObject().SetActive(!active);
}

}  // namespace Nimbrel
