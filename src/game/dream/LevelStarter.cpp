/*
 * Places the player through the shared LevelManager, then on map 0 awaits the opening and shows
 * two boxes in turn, each until it is deactivated.
 */
#include "game/dream/LevelStarter.h"

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "game/dream/LevelManager.h"

void LevelStarter::Start() {
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    if (!level) return;
    level->SpawnPlayer();
    if (level->currentMapCount == 0) StartTask(PlayOpening());
}

eng::Task LevelStarter::PlayOpening() {
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    if (!level) co_return;
    co_await level->RunOpening();
    co_await ShowUntilRead(girlDialog1);
    co_await ShowUntilRead(girlDialog2);
}

// An unassigned box is skipped, and one destroyed while shown also ends the wait.
eng::Task LevelStarter::ShowUntilRead(eng::Ref<eng::GameObject> box) {
    if (!box) co_return;
    box->SetActive(true);
    while (box && box->activeSelf()) co_await eng::NextFrame();
}
