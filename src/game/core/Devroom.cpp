#include "game/core/Devroom.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/combat/RES.h"

namespace Nimbrel {

void Devroom::Update() {
    if (restart) return;
    auto sheet = RES::PlayerData();
    if (!sheet || sheet->currentHealth > 0) return;
    restart = true;
    StartTask(ReloadAfterDeath());
}

eng::Task Devroom::ReloadAfterDeath() {
    co_await eng::Delay(3000);
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name());
}

}  // namespace Nimbrel
