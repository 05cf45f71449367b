#pragma once
#include <cstddef>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

// A shared list of scene objects kept in an asset, so that objects of any scene can join it.
// Entries are weak: a destroyed object stays listed but reads as null until it is removed.
struct GameObjectList {
    std::vector<Ref<GameObject>> items;

    void Add(Ref<GameObject> object) { items.push_back(std::move(object)); }
    // Lists the object unless it is listed already; destroyed entries are dropped first.
    void AddOnce(const Ref<GameObject>& object);
    void RemoveDestroyed();
    // Removes the first entry that is `object`; false when it was not listed or is destroyed.
    bool Remove(const Ref<GameObject>& object);
    bool Contains(const Ref<GameObject>& object) const;  // false for a destroyed object
    std::size_t Count() const { return items.size(); }
};

// The list lives only at run time: its file is an empty object.
inline void from_json(const Json&, GameObjectList&) {}

}  // namespace eng
