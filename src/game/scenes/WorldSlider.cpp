#include "game/scenes/WorldSlider.h"

#include "engine/core/GameObject.h"
#include "engine/render/HealthBar.h"
#include "engine/ui/Slider.h"

void WorldSlider::LateUpdate() {
    auto* slider = GetComponent<eng::Slider>();
    auto* bar = GetComponent<eng::HealthBar>();
    if (!slider || !bar) return;
    bar->Set(slider->value(), slider->minValue(), slider->maxValue(),
             !hideAtMinimum || slider->value() > slider->minValue());
    if (slider->fillImage) bar->fillColor = slider->fillImage->color;
}
