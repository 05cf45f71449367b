#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"

namespace TolvaneEngine {

// One framework item in the scene. It comes from its definition's pool and goes back there.
class Pickable : public eng::Component {
public:
    std::shared_ptr<PickableDefinition> _definition;
    eng::Vector3 _defaultLocalScale{1};

    const std::shared_ptr<PickableDefinition>& Definition() const { return _definition; }
    int SellValue() const { return _definition ? _definition->SellValue : 0; }

    void Awake() override;
    // Back to its default scale with every tween on it killed, then into its pool.
    void ReleaseToPool();
};

}  // namespace TolvaneEngine
