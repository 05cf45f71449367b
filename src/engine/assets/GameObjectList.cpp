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

void GameObjectList::AddOnce(const Ref<GameObject>& object) {
    RemoveDestroyed();
    if (object && !Contains(object)) items.push_back(object);
}

void GameObjectList::RemoveDestroyed() {
    std::erase_if(items, [](const Ref<GameObject>& entry) { return !entry; });
}

bool GameObjectList::Contains(const Ref<GameObject>& object) const {
    return object && std::ranges::find(items, object) != items.end();
}

}  // namespace eng
