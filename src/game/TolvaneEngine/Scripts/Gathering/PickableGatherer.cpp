/*
 * Tracks the nodes inside the player's trigger, equips a tool for them and collects their drops. A
 * node entering goes into _inside and _gatherableSources; Update creates a tool for the first
 * waiting node, then moves the nodes it can work into the tool and subscribes to their drops. Each
 * drop starts DelayedCollect, which passes the items to the inventory. Leaving the trigger ends
 * the subscription, and the tool is destroyed when its last node leaves.
 */
#include "game/TolvaneEngine/Scripts/Gathering/PickableGatherer.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/physics/Collider.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

namespace {

GatherableSource* NodeOf(eng::Collider& collider) {
    // The collider may sit on a child of the node, hence the search through the parents.
    return collider.gameObject().GetComponentInParent<GatherableSource>();
}

bool HasRoomFor(const InventoryManager& inventory, const Pickable& item) {
    const auto& kind = item.Definition();
    // An item with no definition counts as visible.
    const InventoryBase& part = kind && !kind->Visible
                                    ? static_cast<const InventoryBase&>(inventory._inventoryInvisible)
                                    : inventory._inventoryVisible;
    return part.CanTakePickable();
}

}  // namespace

// Entries of destroyed nodes are dropped first. The returned pointer goes into _inside and holds
// only until that vector next changes.
PickableGatherer::Inside* PickableGatherer::Find(GatherableSource& source) {
    std::erase_if(_inside, [](const Inside& entry) { return !entry.node; });
    auto found = std::ranges::find(_inside, eng::Ref<GatherableSource>(source), &Inside::node);
    return found == _inside.end() ? nullptr : &*found;
}

void PickableGatherer::OnTriggerEnter(eng::Collider& other) {
    GatherableSource* node = NodeOf(other);
    if (!node) return;
    if (Inside* entry = Find(*node)) {
        ++entry->colliders;
        return;
    }
    _inside.push_back({*node, 1, 0});
    _gatherableSources.emplace_back(*node);
}

void PickableGatherer::OnTriggerExit(eng::Collider& other) {
    GatherableSource* node = NodeOf(other);
    if (!node) return;
    Inside* entry = Find(*node);
    // A node with three colliders leaves at the third exit; the first two only lower the count.
    if (!entry || --entry->colliders > 0) return;
    // The subscription id lives in the entry, so this must come before the entry is erased.
    Unsubscribe(*node);
    std::erase_if(_inside, [node](const Inside& e) { return e.node == node; });
    std::erase(_gatherableSources, eng::Ref<GatherableSource>(*node));
    if (!_activeGatheringTool) return;
    _activeGatheringTool->RemoveGatherable(*node);
    if (!_activeGatheringTool->HasInteractableGatherable()) {
        eng::Object::Destroy(_activeGatheringTool->gameObject());
        _activeGatheringTool = nullptr;
        if (_humanoidAnimationManager) _humanoidAnimationManager->StopInteraction();
    }
}

// Disables the tool instead of destroying it, so its nodes and timer are kept until Update enables
// it again.
void PickableGatherer::StopWork() {
    if (_humanoidAnimationManager) _humanoidAnimationManager->StopInteraction();
    if (_activeGatheringTool) _activeGatheringTool->SetEnabled(false);
}

void PickableGatherer::Update() {
    std::erase_if(_gatherableSources, [](const eng::Ref<GatherableSource>& node) { return !node; });
    if (!_inventoryManager || !_inventoryManager->IsInteractable()) {
        StopWork();
        return;
    }
    if (!_gatherableSources.empty() && !_activeGatheringTool) TryInstantiateTool(*_gatherableSources.front());
    if (!_activeGatheringTool) return;
    GatheringTool& tool = *_activeGatheringTool;
    tool.SetEnabled(true);
    const auto& definition = tool.GatheringToolDefinition;
    if (_humanoidAnimationManager)
        _humanoidAnimationManager->PlayInteraction(definition->InteractionAnimationId(),
                                                   1 / definition->UseInterval());
    std::erase_if(tool.GatherableSources, [](const eng::Ref<GatherableSource>& node) { return !node; });
    // This also holds for an empty list, so a tool made in this frame pauses here, receives its
    // nodes below and starts in the next Update.
    if (std::ranges::none_of(tool.GatherableSources, [](const auto& node) { return !node->Depleted; }))
        StopWork();
    // Only nodes the tool can work are handed over; the rest wait for a tool of their own.
    for (int i = static_cast<int>(_gatherableSources.size()) - 1; i >= 0; --i) {
        GatherableSource& node = *_gatherableSources[i];
        if (!definition->CanGather(node.GatherableDefinition)) continue;
        tool.AddGatherable(node);
        Subscribe(node);
        // Going from the back, erasing moves only entries already visited.
        _gatherableSources.erase(_gatherableSources.begin() + i);
    }
}

bool PickableGatherer::TryInstantiateTool(GatherableSource& source) {
    if (!gatheringToolDefinitionLookup || !_playerHand) return false;
    std::shared_ptr<GatheringToolDefinition> best;
    int bestTier = -99999;
    // The comparison is strict, so among equal tiers the tool listed first wins.
    for (const auto& tool : gatheringToolDefinitionLookup->AvailableObjects())
        if (tool->CanGather(source.GatherableDefinition) && tool->Tier() > bestTier) {
            best = tool;
            bestTier = tool->Tier();
        }
    if (!best) return false;
    eng::GameObject* object = eng::Instantiate(best->GatheringToolPrefab(), &_playerHand->transform());
    GatheringTool* tool = object ? object->GetComponent<GatheringTool>() : nullptr;
    if (!tool) {
        EditorOnlyDebugger::LogError("tool template '" + best->GatheringToolPrefab() +
                                     "' has no GatheringTool");
        if (object) eng::Object::Destroy(*object);
        return false;
    }
    // Update dereferences the active tool's definition, so it is set before the tool becomes
    // active.
    tool->GatheringToolDefinition = best;
    _activeGatheringTool = *tool;
    return true;
}

void PickableGatherer::Subscribe(GatherableSource& source) {
    Inside* entry = Find(source);
    // An id of 0 means not subscribed; a second handler would start two collections per drop.
    if (!entry || entry->subscription) return;
    entry->subscription = source.GatheredPickableInstantiated +=
        [this, node = eng::Ref<GatherableSource>(source)](std::vector<eng::Ref<Pickable>>&) {
            StartTask(DelayedCollect(node));
        };
}

void PickableGatherer::Unsubscribe(GatherableSource& source) {
    Inside* entry = Find(source);
    if (!entry || !entry->subscription) return;
    source.GatheredPickableInstantiated -= entry->subscription;
    entry->subscription = 0;
}

eng::Task PickableGatherer::DelayedCollect(eng::Ref<GatherableSource> source) {
    co_await eng::WaitForSeconds(kDelayedCollectSeconds);
    // A node gone meanwhile has put its drops back into their pool.
    if (!source) co_return;
    std::vector<eng::Ref<Pickable>> items;
    // Taking the whole list at once keeps the waits below independent of the node and its later
    // drops. A second task for the same node finds these items gone, and the node's OnDestroy no
    // longer returns them.
    items.swap(source->_instantiatedPickables);
    for (auto& item : items) {
        // An item that does not fit waits where it lies until there is room.
        while (item && _inventoryManager && !HasRoomFor(*_inventoryManager, *item)) co_await eng::NextFrame();
        if (item && _inventoryManager) _inventoryManager->AddPickable(*item);
    }
}

}  // namespace TolvaneEngine
