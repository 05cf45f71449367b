#include "game/tutorial/DialogManager.h"

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/dream/LevelManager.h"

namespace {

void SetInput(bool active) {
    RES::InputChannel()->IsActive = active;
}

void Skipped(const std::string& id, const char* what) {
    eng::Log::Info("Dialog '" + id + "': no " + what + " here; its step is skipped");
}

}  // namespace

void DialogManager::OnEnable() {
    locking = true;
    ending = false;
    SetInput(false);
    if (!imgCharacter.empty() && imgCharObj) imgCharObj->sprite = imgCharacter;
    if (nextBtn) {
        nextBtn->onClick.RemoveAllListeners();
        nextBtn->onClick.AddListener([self = eng::Ref<DialogManager>(this)] {
            if (self) self->StartTask(self->Next());
        });
    }
    currentLine = 0;
    if (dialogLines.empty()) {
        StartTask(Next());  // nothing to read: the box ends at once
        return;
    }
    ShowLine(0);
}

void DialogManager::Update() {
    if (locking) SetInput(false);
}

void DialogManager::OnDisable() {
    // Hidden by anything but its own end: the lock goes with it.
    if (!locking || ending) return;
    locking = false;
    SetInput(true);
}

void DialogManager::ShowLine(int line) {
    if (!dialogText) return;
    dialogText->text.clear();
    for (char c : dialogLines[static_cast<size_t>(line)]) dialogText->text += c;
}

eng::Task DialogManager::Next() {
    if (ending) co_return;
    if (SFXManager::s) SFXManager::s->Play("Click");
    if (currentLine < static_cast<int>(dialogLines.size()) - 1) {
        ShowLine(++currentLine);
        co_return;
    }
    ending = true;
    RunEndEffect();
    gameObject().SetActive(false);
    if (DATA::d) DATA::d->SaveData();
    co_await eng::Delay(kReleaseMilliseconds);
    if (!ending) co_return;  // shown again meanwhile: that showing holds the lock
    ending = false;
    locking = false;
    SetInput(true);
}

void DialogManager::RunEndEffect() {
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    if (id == "opening" || id == "opening1") {
        Skipped(id, "tutorial series");
    } else if (id == "openingGirl1") {
        Skipped(id, "tutorial series");
        if (level && level->GirlCam) level->GirlCam->priority = 0;
    } else if (id == "openingGirl2") {
        Skipped(id, "tutorial series");
        if (level) level->SelesaiDialog();
    } else if (id == "end1") {
        if (level) level->StartTask(level->End1());
    } else if (id == "opening4") {
        if (DATA::d && DATA::d->playerData.tutorialStage == 7) {
            DATA::d->playerData.tutorialStage = 8;
            DATA::d->SaveData();
        }
        Skipped(id, "feature reveal");
    }
}
