#include "game/TolvaneEngine/Scripts/Data/AutomaticSaveLoad.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

void AutomaticSaveLoad::Awake() {
    if (Instance && Instance.get() != this) {
        EditorOnlyDebugger::Log("a second AutomaticSaveLoad destroys itself");
        SetEnabled(false);
        eng::Object::Destroy(gameObject());
        return;
    }
    Instance = this;
}

void AutomaticSaveLoad::Start() {
    if (!_saveManager) {
        EditorOnlyDebugger::LogError("AutomaticSaveLoad has no save manager");
        return;
    }
    _saveManager->RestoreAll();
    eng::DontDestroyOnLoad(gameObject());
}

void AutomaticSaveLoad::OnApplicationPause(bool paused) {
    if (paused && _saveAutomatically && _saveManager && Instance.get() == this) _saveManager->SaveAll();
}

void AutomaticSaveLoad::OnApplicationQuit() {
    if (_saveAutomatically && _saveManager && Instance.get() == this) _saveManager->SaveAll();
}

}  // namespace TolvaneEngine
