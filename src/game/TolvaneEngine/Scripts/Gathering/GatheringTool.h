#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDefinition.h"

namespace TolvaneEngine {

// The tool in the player's hand: once per use interval it hits every node in reach.
class GatheringTool : public eng::Component {
public:
    std::shared_ptr<TolvaneEngine::GatheringToolDefinition> GatheringToolDefinition;
    float _timer = 0;
    std::vector<eng::Ref<GatherableSource>> GatherableSources;

    bool HasInteractableGatherable() const { return !GatherableSources.empty(); }
    void AddGatherable(GatherableSource& source) { GatherableSources.emplace_back(source); }
    void RemoveGatherable(GatherableSource& source);

    void Update() override;
};

}  // namespace TolvaneEngine
