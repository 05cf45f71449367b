#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Mathf.h"

namespace eng {

namespace {

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto bounce = [](float x, float top) { return n * x * x + top; };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return bounce(t - 1.5f / d, 0.75f);
    if (t < 2.5f / d) return bounce(t - 2.25f / d, 0.9375f);
    return bounce(t - 2.625f / d, 0.984375f);
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    constexpr float pi = Mathf::PI;
    const float u = 1 - t;
    const bool firstHalf = t < 0.5f;
    // In-out eases run the in ease up to the middle and its mirror after; w is the progress of
    // the half's own in ease, counted from the nearer end.
    const float w = firstHalf ? 2 * t : 2 - 2 * t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(pi * t)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - u * u;
        case Ease::InOutQuad:
            return firstHalf ? w * w / 2 : 1 - w * w / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - u * u * u;
        case Ease::InOutCubic:
            return firstHalf ? w * w * w / 2 : 1 - w * w * w / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - u * u * u * u;
        case Ease::InOutQuart:
            return firstHalf ? w * w * w * w / 2 : 1 - w * w * w * w / 2;
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            return 1 - u * u * u * u * u;
        case Ease::InOutQuint:
            return firstHalf ? w * w * w * w * w / 2 : 1 - w * w * w * w * w / 2;
        case Ease::InExpo:
            return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            float in = std::pow(2.0f, 10 * w - 10) / 2;
            return firstHalf ? in : 1 - in;
        }
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc:
            return std::sqrt(1 - u * u);
        case Ease::InOutCirc: {
            float in = (1 - std::sqrt(1 - w * w)) / 2;
            return firstHalf ? in : 1 - in;
        }
        case Ease::InBack:
            return (overshoot + 1) * t * t * t - overshoot * t * t;
        case Ease::OutBack:
            return 1 - ((overshoot + 1) * u * u * u - overshoot * u * u);
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            float in = ((s + 1) * w - s) * w * w / 2;
            return firstHalf ? in : 1 - in;
        }
        case Ease::InElastic:
        case Ease::OutElastic:
        case Ease::InOutElastic: {
            if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
            // Peaks at exactly 1 when x reaches 1, whatever the period.
            auto in = [](float x, float period) {
                return -std::pow(2.0f, 10 * x - 10) * std::sin((10 * x - 10 - period / 4) * 2 * pi / period);
            };
            if (ease == Ease::InElastic) return in(t, 3);
            if (ease == Ease::OutElastic) return 1 - in(u, 3);
            return firstHalf ? in(w, 4.5f) / 2 : 1 - in(w, 4.5f) / 2;
        }
        case Ease::InBounce:
            return 1 - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return firstHalf ? (1 - OutBounce(1 - w)) / 2 : 1 - (1 - OutBounce(1 - w)) / 2;
    }
    return t;
}

}  // namespace eng
