#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace TolvaneEngine {

class LevelGenerator;

// A way out of a generated level: entering it tears the level down; the far one also puts the
// player back at the world's origin.
class Portal : public eng::Component {
public:
    std::shared_ptr<LevelGenerator> _levelGenerator;
    bool _shouldTeleport = false;

    void Initialize(std::shared_ptr<LevelGenerator> blg, bool shouldTeleport) {
        _levelGenerator = std::move(blg);
        _shouldTeleport = shouldTeleport;
    }
    void OnTriggerEnter(eng::Collider& other) override;
};

}  // namespace TolvaneEngine
