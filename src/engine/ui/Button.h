#pragma once
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"

namespace eng {

// A pressable widget. A press runs onClick only while the button is interactable, active and
// enabled, and no enabled CanvasGroup on it or above it has interactable or blocksRaycasts off.
class Button : public Component {
public:
    ListenerList<> onClick;
    bool interactable = true;

    bool IsPressable() const;
    // Runs onClick when the button is pressable; returns whether it ran.
    bool Click();
};

}  // namespace eng
