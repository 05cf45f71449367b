#include "engine/assets/GameObjectList.h"

#include <algorithm>

namespace eng {

// A destroyed object reads as null and would match any other destroyed entry, so it matches none.
bool GameObjectList::Remove(const Ref<GameObject>& object) {
    if (!object) return false;
    auto it = std::ranges::find(items, object);
    if (it == items.end()) return false;
    items.erase(it);
    return true;
}

bool GameObjectList::Contains(const Ref<GameObject>& object) const {
    return object && std::ranges::find(items, object) != items.end();
}

}  // namespace eng
