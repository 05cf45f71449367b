#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"

namespace TolvaneEngine {

// The items a machine has piled at a point, last in first out. The items only stand at the
// point's slots; they are not its children.
class PickablePile {
public:
    eng::Ref<eng::GameObject> Point;

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    void Push(Pickable& pickable) { _items.emplace_back(pickable); }
    // The top item still alive, or null; items destroyed meanwhile are dropped.
    Pickable* Pop();
    // The pile's point, or the owner's own transform, logged once, when the point was never given.
    eng::Transform& PointOr(const eng::Component& owner);

private:
    std::vector<eng::Ref<Pickable>> _items;
    bool _warned = false;
};

}  // namespace TolvaneEngine
