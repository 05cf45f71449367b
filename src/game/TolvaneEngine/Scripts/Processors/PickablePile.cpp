/*
 * Takes items off a pile from the top and finds the point where the pile stands.
 */
#include "game/TolvaneEngine/Scripts/Processors/PickablePile.h"

#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

Pickable* PickablePile::Pop() {
    while (!_items.empty()) {
        // Destroyed items stay in Count() until a Pop reaches them, since nothing else removes
        // them.
        eng::Ref<Pickable> top = _items.back();
        _items.pop_back();
        if (top) return top.get();
    }
    return nullptr;
}

eng::Transform& PickablePile::PointOr(const eng::Component& owner) {
    if (Point) return Point->transform();
    // Spawners ask for the point with each item, so the flag keeps the log to one line.
    if (!_warned) {
        EditorOnlyDebugger::LogError(owner.gameObject().name() +
                                     " has no pile point; its items pile at its own position");
        _warned = true;
    }
    return owner.transform();
}

}  // namespace TolvaneEngine
