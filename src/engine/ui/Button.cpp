#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

namespace {

bool GroupLetsInputThrough(const CanvasGroup& group) {
    return !group.enabled() || (group.interactable && group.blocksRaycasts);
}

}  // namespace

bool Button::IsPressable() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>())
            if (!GroupLetsInputThrough(*group)) return false;
    return true;
}

bool Button::Click() {
    if (!IsPressable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace eng
