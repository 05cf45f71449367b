#pragma once
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace eng {

// Binds a widget's pointer events to operations wired by the scene.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IDragHandler,
                     public IPointerClickHandler {
public:
    ListenerList<const PointerEventData&> onPointerDown;
    ListenerList<const PointerEventData&> onPointerUp;
    ListenerList<const PointerEventData&> onDrag;
    ListenerList<const PointerEventData&> onPointerClick;

    void OnPointerDown(const PointerEventData& eventData) override { onPointerDown.Invoke(eventData); }
    void OnPointerUp(const PointerEventData& eventData) override { onPointerUp.Invoke(eventData); }
    void OnDrag(const PointerEventData& eventData) override { onDrag.Invoke(eventData); }
    void OnPointerClick(const PointerEventData& eventData) override { onPointerClick.Invoke(eventData); }
};

}  // namespace eng
