#pragma once
#include "engine/core/Component.h"

// Shows the slider on its object as a bar in the world, in the colour of its fill image.
class WorldSlider : public eng::Component {
public:
    bool hideAtMinimum = false;  // a hold bar shows only while it fills

    void LateUpdate() override;
};
