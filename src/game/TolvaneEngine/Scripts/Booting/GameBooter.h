#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"

namespace TolvaneEngine {

// Waits for the saved variables, then loads the saved level's scene behind a progress bar. Level n
// is the nth of `_levelScenes`.
class GameBooter : public eng::Component {
public:
    static constexpr float kRestoreWaitSeconds = 5;

    std::shared_ptr<IntVariable> _currentLevel;
    eng::Ref<eng::Image> _progressBarImage;
    std::vector<std::string> _levelScenes;
    bool _saveFileRestored = false;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void CurrentLevel_ValueChanged(int level);

    // The scene of a level; level 1's, logged, for a level that has none.
    std::string LevelScene(int level) const;

private:
    eng::Task Boot();
    int subscription_ = 0;
};

}  // namespace TolvaneEngine
