#include "game/TolvaneEngine/Scripts/Booting/AutoBootSceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"

namespace TolvaneEngine {

void AutoBootSceneLoader::LoadLoadingScene() {
    if (eng::SceneManager::GetActiveScene().buildIndex() != 0) eng::SceneManager::LoadSceneNow(0);
}

}  // namespace TolvaneEngine
