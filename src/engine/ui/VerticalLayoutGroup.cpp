#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void VerticalLayoutGroup::LateUpdate() {
    float top = 0;
    for (const Transform* child : transform().children()) {
        GameObject& object = child->gameObject();
        auto* rect = object.GetComponent<RectTransform>();
        if (!rect || !object.activeSelf() || object.IsDestroying()) continue;
        rect->anchoredPosition = {0, -top};
        top += rect->sizeDelta.y + spacing;
    }
}

}  // namespace eng
