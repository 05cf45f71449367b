#include "game/tutorial/TutorialSeries.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/DATA.h"
#include "game/tutorial/TutorialManager.h"

void TutorialSeries::Start() {
    for (size_t i = 0; i < tutorialItems.size(); ++i) {
        if (!tutorialItems[i].trigger) continue;
        tutorialItems[i].trigger->onClick.AddListener([self = eng::Ref<TutorialSeries>(this), i] {
            if (self) self->Triggered(static_cast<int>(i));
        });
    }
}

void TutorialSeries::Triggered(int index) {
    if (index < 0 || index >= static_cast<int>(tutorialItems.size())) {
        eng::Log::Warning("TutorialSeries '" + gameObject().name() + "': no step " + std::to_string(index));
        return;
    }
    const TutorialItem& item = tutorialItems[static_cast<size_t>(index)];
    if (item.obj) item.obj->SetActive(false);
    if (index + 1 < static_cast<int>(tutorialItems.size()))
        if (const auto& next = tutorialItems[static_cast<size_t>(index + 1)].obj) next->SetActive(true);
    if (item.progressTrigger) AddStage();
}

void TutorialSeries::AddStage() {
    if (isDone || !DATA::d) return;
    isDone = true;
    DATA::d->playerData.tutorialStage += 1;
    DATA::d->SaveData();
    if (TutorialManager::tutorialManager) TutorialManager::tutorialManager->CheckTutorial();
}
