/*
 * Builds small carriers for tests, fills them with items and counts what they hold. MakeCarrier
 * puts legs, a collider and an inventory on one spawned object, Give feeds it from the pool of an
 * item kind, and Holding looks in the part of the inventory that the kind's Visible flag selects.
 * A Carrier holds plain pointers into that object and is usable only as long as the object lives.
 */
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Interactables/IInteractor.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/Pickables/PickableDefinition.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace framework_rig {

// Stands still or walks as the test says.
class Legs : public eng::Component, public TolvaneEngine::IInteractor {
public:
    bool standing = true;
    bool IsInteractable() const override { return standing; }
};

struct Carrier {
    TolvaneEngine::InventoryManager* inventory = nullptr;
    Legs* legs = nullptr;
    eng::Collider* body = nullptr;
};

// A carrier with a visible stack of `capacity` and an invisible store of the same size; call it
// inside Driver::Build.
inline Carrier MakeCarrier(eng::testing::Driver& driver, std::string name, eng::Vector3 at = eng::Vector3(0),
                           int capacity = 10) {
    Carrier c;
    auto& body = driver.Spawn(std::move(name), at);
    c.legs = &body.AddComponent<Legs>();
    c.body = &body.AddComponent<eng::BoxCollider>();
    auto& point = eng::GameObject::Create("StackingPoint", &body.transform());
    point.transform().SetLocalPosition({0, 1, 0});
    c.inventory = &body.AddComponent<TolvaneEngine::InventoryManager>();
    c.inventory->_inventoryVisible.StackingPoint = point;
    // One row by one column by `capacity` high gives 1 x 1 x 10 = 10 places by default, matching
    // the invisible store set below.
    c.inventory->_inventoryVisible._rowColumnHeight = {1, 1, capacity, 0.3f, 0.5f};
    c.inventory->_inventoryInvisible.StackingPoint = point;
    c.inventory->_inventoryInvisible._capacity = capacity;
    return c;
}

inline std::shared_ptr<TolvaneEngine::PickableDefinition> Kind(const std::string& name) {
    return eng::Resources::Load<TolvaneEngine::PickableDefinition>("Tolvane/Pickables/" + name);
}

// Puts `count` items of the kind, fresh from its pool, into the carrier.
inline void Give(const Carrier& c, const std::string& kind, int count) {
    auto definition = Kind(kind);
    for (int i = 0; i < count; ++i) c.inventory->AddPickable(*definition->Pool->TakeFromPool());
}

// Items match by the identity of their definition, so this relies on Kind returning the same
// object that the pool's items refer to. Empty slots are skipped before they are read.
inline int Holding(const Carrier& c, const std::string& kind) {
    auto definition = Kind(kind);
    // The cast gives both branches the base type, so `part` refers to the inventory's own part and
    // not to a copy.
    const auto& part = definition->Visible
                           ? static_cast<const TolvaneEngine::InventoryBase&>(c.inventory->_inventoryVisible)
                           : c.inventory->_inventoryInvisible;
    return static_cast<int>(std::ranges::count_if(
        part.Pickables, [&](const auto& item) { return item && item->Definition() == definition; }));
}

// A line counts once, however often the fragment occurs in it.
inline int LogLinesWith(const eng::testing::Driver& driver, std::string_view fragment) {
    return static_cast<int>(std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) {
        return line.text.find(fragment) != std::string::npos;
    }));
}

}  // namespace framework_rig
