#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerator.h"

namespace TolvaneEngine {

// The entrance of a generated level: the player walking in has the level built.
class LevelGenerationTrigger : public eng::Component {
public:
    std::shared_ptr<LevelGenerator> _levelGenerator;
    eng::Ref<eng::GameObject> _levelStartingPoint;
    eng::Vector3 _backPortalSpawnPoint{0};
    int _level = 0;
    int _difficulty = 0;
    int _tileLength = 3;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    // Shown again with the player standing in it: it waits for them to leave first.
    bool _waitForExit = false;
};

}  // namespace TolvaneEngine
