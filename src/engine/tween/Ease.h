#pragma once
#include <cstdint>

namespace eng {

// The shape of a tween's progress over time.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far the Back eases swing past their ends.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased value of t in [0, 1]: 0 at 0 and 1 at 1, in between as the ease shapes it.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace eng
