#include "game/TolvaneEngine/Scripts/Booting/GameBooter.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/TolvaneEngine/Scripts/Data/AutomaticSaveLoad.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

void GameBooter::OnEnable() {
    if (_currentLevel)
        subscription_ = _currentLevel->ValueChanged +=
            [this](int level) { CurrentLevel_ValueChanged(level); };
}

void GameBooter::OnDisable() {
    if (_currentLevel && subscription_) _currentLevel->ValueChanged -= subscription_;
    subscription_ = 0;
}

void GameBooter::CurrentLevel_ValueChanged(int) {
    _saveFileRestored = true;
}

void GameBooter::Start() {
    // Booting a second time: the surviving save-loader restored everything already.
    auto& saver = AutomaticSaveLoad::Instance;
    if (saver && saver->_saveManager && saver->_saveManager->_restored) _saveFileRestored = true;
    StartTask(Boot());
}

std::string GameBooter::LevelScene(int level) const {
    if (level >= 1 && level <= static_cast<int>(_levelScenes.size())) return _levelScenes[level - 1];
    EditorOnlyDebugger::LogError("level " + std::to_string(level) + " has no scene; opening level 1");
    return _levelScenes.empty() ? std::string() : _levelScenes.front();
}

eng::Task GameBooter::Boot() {
    if (!_currentLevel) {
        EditorOnlyDebugger::LogError("GameBooter has no level variable");
        co_return;
    }
    float waited = 0;
    while (!_saveFileRestored) {
        if (waited >= kRestoreWaitSeconds) {
            EditorOnlyDebugger::LogError("the saved level did not arrive within 5 s; booting with level " +
                                         std::to_string(_currentLevel->RuntimeValue()));
            _saveFileRestored = true;
            break;
        }
        co_await eng::NextFrame();
        waited += eng::Time::unscaledDeltaTime;
    }
    if (_currentLevel->RuntimeValue() == 0) _currentLevel->SetRuntimeValue(1);
    auto operation = eng::SceneManager::LoadSceneAsync(LevelScene(_currentLevel->RuntimeValue()));
    if (!operation) co_return;
    operation->allowSceneActivation = false;
    while (!operation->isDone) {
        if (operation->progress >= 0.9f && _saveFileRestored) operation->allowSceneActivation = true;
        if (_progressBarImage) _progressBarImage->fillAmount = operation->progress;
        co_await eng::NextFrame();
    }
    co_await eng::NextFrame();
}

}  // namespace TolvaneEngine
