#pragma once
#include "engine/ui/PointerEventData.h"

namespace eng {

// Receives a pointer that went down and up on the widget.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& eventData) = 0;
};

}  // namespace eng
