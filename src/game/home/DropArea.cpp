#include "game/home/DropArea.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/tutorial/TutorialFerrowind.h"

void DropArea::Start() {
    instance = this;
}

void DropArea::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (BaseCampManager::Instance) BaseCampManager::Instance->isOnRangeToDrop = true;
    TutorialFerrowind::Raise(4);
}

void DropArea::OnTriggerExit(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (BaseCampManager::Instance) BaseCampManager::Instance->isOnRangeToDrop = false;
    if (DATA::d) DATA::d->SaveData();
}
