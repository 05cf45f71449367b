#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableDefinition.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"

namespace TolvaneEngine {

// A resource node: hits take its hit points step by step, each completed step throws items out
// of it; worked out, it vanishes, waits and grows back.
class GatherableSource : public eng::Component {
public:
    std::shared_ptr<TolvaneEngine::GatherableDefinition> GatherableDefinition;
    eng::Ref<eng::GameObject> _visualTransform;
    float _pickableSpawnRadius = 1.5f;
    // Dropped and not yet collected.
    std::vector<eng::Ref<Pickable>> _instantiatedPickables;
    int _currentHitPoint = 0;
    bool Depleted = false;
    // Raised after a hit that dropped items, with every item dropped and not yet collected.
    eng::Event<std::vector<eng::Ref<Pickable>>&> GatheredPickableInstantiated;

    void TakeHit(int amount);
    // Dropped items still lying here go back to their pool.
    void OnDestroy() override;

private:
    eng::Transform& Visual() const { return _visualTransform ? _visualTransform->transform() : transform(); }
    void Vanish();
    eng::Task RegrowAfterIdle();
};

}  // namespace TolvaneEngine
