#include "game/tutorial/DialogManager.h"

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/tutorial/DreamRuns.h"
#include "game/tutorial/TutorialSeries.h"

namespace {

constexpr int kReleaseDelayMs = 200;

void SetInputActive(bool active) {
    if (auto channel = RES::InputChannel()) channel->IsActive = active;
}

}  // namespace

void DialogManager::OnEnable() {
    if (!counted) {
        counted = true;
        ++shown;
    }
    ending = false;
    SetInputActive(false);
    if (imgCharObj && !imgCharacter.empty()) imgCharObj->sprite = imgCharacter;
    if (nextBtn) {
        nextBtn->onClick.RemoveAllListeners();
        nextBtn->onClick.AddListener([self = eng::Ref<DialogManager>(this)] {
            if (self) self->StartTask(self->Next());
        });
    }
    currentLine = 0;
    ShowLine(0);
}

void DialogManager::Update() {
    SetInputActive(false);
}

void DialogManager::ShowLine(int index) {
    if (!dialogText) return;
    dialogText->text.clear();
    if (index < 0 || index >= static_cast<int>(dialogLines.size())) return;
    for (char c : dialogLines[static_cast<size_t>(index)]) dialogText->text += c;
}

eng::Task DialogManager::Next() {
    if (ending) co_return;  // a second tap while it closes
    SFXManager::PlayIfAny("Click");
    if (currentLine < static_cast<int>(dialogLines.size()) - 1) {
        ShowLine(++currentLine);
        co_return;
    }
    // Before the end effect: the parent's series may hide this box itself.
    ending = true;
    releasePending = true;
    RunEndEffect();
    gameObject().SetActive(false);
    if (DATA::d) DATA::d->SaveData();
    co_await eng::Delay(kReleaseDelayMs);
    releasePending = false;
    ReleaseInput();
}

void DialogManager::RunEndEffect() {
    if (id == "opening" || id == "opening1") {
        TriggerParent(0);
    } else if (id == "openingGirl1") {
        TriggerParent(0);
        if (DreamRuns::Installed(DreamRuns::GirlCameraPriority, "dream level girl camera"))
            DreamRuns::GirlCameraPriority(0);
    } else if (id == "openingGirl2") {
        TriggerParent(1);
        if (DreamRuns::Installed(DreamRuns::SelesaiDialog, "dream level")) DreamRuns::SelesaiDialog();
    } else if (id == "end1") {
        if (DreamRuns::Installed(DreamRuns::End1, "dream level")) DreamRuns::End1();
    } else if (id == "opening4") {
        if (DATA::d && DATA::d->playerData.tutorialStage == 7) {
            DATA::d->playerData.tutorialStage = 8;
            DATA::d->SaveData();
        }
        if (DreamRuns::Installed(DreamRuns::Unlock, "unlock reveal")) DreamRuns::Unlock();
    }
}

void DialogManager::TriggerParent(int index) {
    eng::Transform* parent = transform().parent();
    auto* series = parent ? parent->gameObject().GetComponent<TutorialSeries>() : nullptr;
    if (!series) {
        eng::Log::Warning("DialogManager '" + gameObject().name() + "': no tutorial series on its parent");
        return;
    }
    series->Triggered(index);
}

void DialogManager::ReleaseInput() {
    if (shown == 0) SetInputActive(true);
}

void DialogManager::Hidden() {
    if (!counted) return;
    counted = false;
    --shown;
}

void DialogManager::OnDisable() {
    const bool wasShown = counted;
    Hidden();
    // Hidden by its screen or a scene change rather than by its last line.
    if (wasShown && !ending) ReleaseInput();
}

void DialogManager::OnDestroy() {
    const bool wasShown = counted;
    Hidden();
    // A scene change also ends the wait of a release still to come.
    if (wasShown || releasePending) ReleaseInput();
}
