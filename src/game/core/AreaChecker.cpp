#include "game/core/AreaChecker.h"

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/DATA.h"

namespace Nimbrel {

void AreaChecker::Start() {
    if (!DATA::d) return;
    PlayerData& data = DATA::d->playerData;
    const std::string& name = eng::SceneManager::GetActiveScene().name();
    data.currentScene = name;
    if (name == "Gameplay 1") data.playerWorld = 1;
    if (name == "Gameplay 2") data.playerWorld = 2;
    if (name == "Gameplay 3") data.playerWorld = 3;
    DATA::d->SaveData();
}

}  // namespace Nimbrel
