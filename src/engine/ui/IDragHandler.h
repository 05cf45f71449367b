#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Receives the moves of a pointer that went down on the widget.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

}  // namespace eng
