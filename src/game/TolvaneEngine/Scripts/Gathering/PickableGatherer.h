#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringTool.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDefinitionLookup.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"

namespace TolvaneEngine {

// The player's side of gathering: nodes entering its trigger get the best owned tool that can
// work them, which works while the player stands still; what they drop is handed to the
// player's inventory 0.7 s later.
class PickableGatherer : public eng::Component {
public:
    static constexpr float kDelayedCollectSeconds = 0.7f;

    std::shared_ptr<GatheringToolDefinitionLookup> gatheringToolDefinitionLookup;
    eng::Ref<InventoryManager> _inventoryManager;
    eng::Ref<eng::GameObject> _playerHand;
    eng::Ref<HumanoidAnimationManager> _humanoidAnimationManager;
    std::vector<eng::Ref<GatherableSource>> _gatherableSources;  // entered, not yet handed to a tool
    eng::Ref<GatheringTool> _activeGatheringTool;

    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    bool TryInstantiateTool(GatherableSource& source);

private:
    void StopWork();
    void Subscribe(GatherableSource& source);
    void Unsubscribe(GatherableSource& source);
    eng::Task DelayedCollect(eng::Ref<GatherableSource> source);

    struct Inside {
        eng::Ref<GatherableSource> node;
        int colliders = 0;     // a node with several joins on the first and leaves on the last
        int subscription = 0;  // to its drops, while the active tool works it
    };
    Inside* Find(GatherableSource& source);

    std::vector<Inside> _inside;
};

}  // namespace TolvaneEngine
