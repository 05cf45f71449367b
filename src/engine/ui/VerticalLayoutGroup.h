#pragma once
#include "engine/core/Component.h"

namespace eng {

// Stacks its active children top to bottom in sibling order, `spacing` reference pixels apart,
// after every frame's updates: each child's anchoredPosition becomes (0, -height of those above).
// The children are meant to be anchored and pivoted at their top.
class VerticalLayoutGroup : public Component {
public:
    float spacing = 0;

    void LateUpdate() override;
};

}  // namespace eng
