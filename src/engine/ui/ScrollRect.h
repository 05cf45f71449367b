#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// A vertical scrolling view: dragging on it moves `content` (anchored and pivoted at the view's
// top) up and down, no further than the content is taller than the view. Only the content's
// children that lie wholly inside the view show and take input; the others are faded out.
class ScrollRect : public Component, public IDragHandler {
public:
    Ref<RectTransform> content;

    void OnDrag(const PointerEventData& eventData) override;
    void LateUpdate() override;

    // How far the content can move up, in reference pixels.
    float MaxScroll() const;

private:
    void ShowRowsInView();
};

}  // namespace eng
