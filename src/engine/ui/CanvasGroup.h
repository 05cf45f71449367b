#pragma once
#include "engine/core/Component.h"

namespace eng {

// Fades a widget subtree and switches its input together.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace eng
