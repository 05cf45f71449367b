#include "game/TolvaneEngine/Scripts/Booting/LoadingScreenTween.h"

#include "engine/tween/Tween.h"

namespace TolvaneEngine {

void LoadingScreenTween::Start() {
    using eng::Ease;
    using eng::Tween;
    eng::Transform& icon = transform();
    _sequence =
        eng::Sequence::Create()
            .Append(Tween::Scale(icon, eng::Vector3(1.3f, 0.8f, 1), 1.2f).SetEase(Ease::InCubic))
            .Append(
                Tween::LocalMove(icon, eng::Vector3(0, 150, 0), 0.6f).SetRelative().SetEase(Ease::OutCubic))
            .Join(Tween::Scale(icon, eng::Vector3(0.7f, 2, 1), 0.6f).SetEase(Ease::OutCubic))
            .Append(
                Tween::LocalMove(icon, eng::Vector3(0, -150, 0), 0.6f).SetRelative().SetEase(Ease::InCubic))
            .Join(Tween::Scale(icon, eng::Vector3(1, 1, 1), 0.6f).SetEase(Ease::InCubic))
            .SetTarget(icon)
            .SetLoops(-1, eng::LoopType::Restart);
}

void LoadingScreenTween::OnDestroy() {
    _sequence.Kill(false);
}

}  // namespace TolvaneEngine
