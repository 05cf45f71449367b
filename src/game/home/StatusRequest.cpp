#include "game/home/StatusRequest.h"

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

void StatusRequest::SesuaikanPosisi() {
    eng::Ref<eng::RectTransform> rect = GetComponent<eng::RectTransform>();
    if (!rect) return;
    // On the canvas a widget's place is its anchored position, so that is what slides to zero. It
    // slides in real time: a panel that pauses the world's first frame must not leave the board
    // half in.
    const eng::Vector2 from = rect->anchoredPosition;
    eng::Transform& parent = transform();
    eng::Tween::Float(0, 1, 0.5f,
                      [rect, from](float t) {
                          if (rect) rect->anchoredPosition = from * (1 - t);
                      })
        .SetEase(eng::Ease::OutQuad)
        .SetUpdate(true)
        .SetTarget(parent)
        .OnComplete([&parent] {
            eng::Tween::PunchScale(parent, {0.1f, 0.05f, 0}, 0.3f, 10, 1).OnComplete([&parent] {
                eng::Tween::Scale(parent, 1.0f, 0);
            });
        });
}
