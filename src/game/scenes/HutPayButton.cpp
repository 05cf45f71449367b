#include "game/scenes/HutPayButton.h"

#include "engine/core/GameObject.h"
#include "game/home/LockedWorker.h"

void HutPayButton::LateUpdate() {
    if (!button) return;
    const bool shown = lock && lock->PlayerTouch && lock->IsUnlocked();
    if (button->activeSelf() != shown) button->SetActive(shown);
}
