#include "game/home/CampArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "game/home/BaseCampManager.h"

void CampArea::Start() {
    current = 0;
    if (loadingBar) loadingBar->fillAmount = 0;
}

void CampArea::Update() {
    if (isOpen) return;
    if (!onRange) {
        // One emptying at a time, not a new tween every frame.
        if (loadingBar && loadingBar->fillAmount > 0 && !emptying_.IsActive()) Empty();
        return;
    }
    current += eng::Time::deltaTime;
    if (loadingBar) loadingBar->fillAmount = current / timer;
    if (current < timer) return;
    if (BaseCampManager::Instance) BaseCampManager::Instance->OpenPanel(true);
    current = 0;
    onRange = false;
    isOpen = true;
}

void CampArea::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    emptying_.Kill();
    onRange = true;
}

void CampArea::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    onRange = false;
    isOpen = false;
    Empty();
    current = 0;
}

void CampArea::Empty() {
    emptying_.Kill();
    if (loadingBar) emptying_ = eng::Tween::Fill(*loadingBar, 0, kEmptySeconds);
}
