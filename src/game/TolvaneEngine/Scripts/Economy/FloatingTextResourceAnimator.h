#pragma once
#include <memory>
#include <string>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace TolvaneEngine {

class TextPool;

// Income shown as a number rising in the world; it changes no variable.
class FloatingTextResourceAnimator {
public:
    std::string name;
    std::shared_ptr<TolvaneEngine::TextPool> TextPool;
    eng::Vector2 TextFloatingRandomRange{0.5f, 1.5f};  // x: sideways spread, y: rise
    float FloatingDuration = 1;

    void Play(eng::Transform& feedbackStartTransform, eng::Transform& cameraTransform, int increaseAmount);
};

// {"pool": "Tolvane/Pools/TextPool", "range": [0.5, 1.5], "duration": 1}
void from_json(const eng::Json& json, FloatingTextResourceAnimator& animator);

}  // namespace TolvaneEngine
