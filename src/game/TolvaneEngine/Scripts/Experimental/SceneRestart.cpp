/*
 * Loads the scene in _levelOneScene when the space key is released, checked in LateUpdate.
 */
#include "game/TolvaneEngine/Scripts/Experimental/SceneRestart.h"

#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

namespace TolvaneEngine {

void SceneRestart::LateUpdate() {
    if (eng::Input::GetKeyUp(eng::KeyCode::Space)) eng::SceneManager::LoadScene(_levelOneScene);
}

}  // namespace TolvaneEngine
