#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"

namespace TolvaneEngine {

// Restores the framework's variables at start and saves them when the app pauses or quits. One
// survives scene changes; a second one destroys itself before it could restore over live values.
class AutomaticSaveLoad : public eng::Component {
public:
    static inline eng::Ref<AutomaticSaveLoad> Instance;

    std::shared_ptr<SaveManager> _saveManager;
    bool _saveAutomatically = true;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace TolvaneEngine
