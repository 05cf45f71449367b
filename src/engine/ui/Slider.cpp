#include "engine/ui/Slider.h"

#include <algorithm>

namespace eng {

float Slider::normalizedValue() const {
    return maxValue_ > minValue_ ? (value_ - minValue_) / (maxValue_ - minValue_) : 0.0f;
}

void Slider::SetMinValue(float minValue) {
    minValue_ = minValue;
    SetValue(value_);
}

void Slider::SetMaxValue(float maxValue) {
    maxValue_ = maxValue;
    SetValue(value_);
}

void Slider::SetValue(float value) {
    value_ = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    Apply();
}

void Slider::Apply() {
    if (fillImage) fillImage->fillAmount = normalizedValue();
}

}  // namespace eng
