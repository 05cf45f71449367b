#pragma once
#include <string>

#include "engine/core/Component.h"

namespace TolvaneEngine {

// Developer key: Space reloads level 1. It acts on the key's release, after every Update, so the
// record's own Space key (which reloads the active scene on release) adds no second load.
class SceneRestart : public eng::Component {
public:
    std::string _levelOneScene = "Tolvane Sample";

    void LateUpdate() override;
};

}  // namespace TolvaneEngine
