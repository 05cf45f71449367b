#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Receives the release of a pointer that went down on the widget, wherever it is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& eventData) = 0;
};

}  // namespace eng
