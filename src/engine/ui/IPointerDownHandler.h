#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Receives the pointer that went down on the widget.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& eventData) = 0;
};

}  // namespace eng
