#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace eng {

// A bar showing a value between a minimum and a maximum. The value always stays inside the
// range: setting either end pulls it back in. The fill image, when set, is cut to the value's
// share of the range, so the window draws the bar as an image with fill.
class Slider : public Component {
public:
    Ref<Image> fillImage;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    float value() const { return value_; }
    // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    float normalizedValue() const;

    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetValue(float value);

private:
    void Apply();

    float minValue_ = 0;
    float maxValue_ = 1;
    float value_ = 0;
};

}  // namespace eng
