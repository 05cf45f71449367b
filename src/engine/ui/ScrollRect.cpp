#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

namespace {

constexpr float kSlack = 0.5f;  // reference pixels a row may stick out and still count as inside

}  // namespace

float ScrollRect::MaxScroll() const {
    const auto* view = GetComponent<RectTransform>();
    if (!content || !view) return 0;
    return std::max(content->sizeDelta.y - view->sizeDelta.y, 0.0f);
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    if (!content) return;
    const float scale = RectTransform::ScaleFactorOf(gameObject());
    content->anchoredPosition.y =
        std::clamp(content->anchoredPosition.y + eventData.delta.y / scale, 0.0f, MaxScroll());
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    content->anchoredPosition.y = std::clamp(content->anchoredPosition.y, 0.0f, MaxScroll());
    ShowRowsInView();
}

void ScrollRect::ShowRowsInView() {
    const auto* view = GetComponent<RectTransform>();
    if (!view) return;
    const float top = content->anchoredPosition.y;
    const float bottom = top + view->sizeDelta.y;
    for (const Transform* child : content->transform().children()) {
        GameObject& row = child->gameObject();
        const auto* rect = row.GetComponent<RectTransform>();
        if (!rect || row.IsDestroying()) continue;
        const float rowTop = -rect->anchoredPosition.y;
        const bool inside = rowTop >= top - kSlack && rowTop + rect->sizeDelta.y <= bottom + kSlack;
        auto* group = row.GetComponent<CanvasGroup>();
        if (!group) group = &row.AddComponent<CanvasGroup>();
        group->alpha = inside ? 1.0f : 0.0f;
        group->blocksRaycasts = inside;
    }
}

}  // namespace eng
