#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

// Bookkeeping of every live object: the lifecycle, the per-callback lists the frame loop walks,
// lookups by type and tag, and the deferred destroys.
class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Components added while a batch is open wake up when the outermost batch closes, so a scene
    // builder or prefab factory can set fields before Awake runs.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool batching() const { return batchDepth_ > 0; }

    void Added(Component& component, const std::type_info& type);
    void SetEnabled(Component& component, bool enabled);
    void ActiveChanged(GameObject& object);
    void TagChanged(GameObject& object, const std::string& oldTag);

    void Destroy(Object& object, float delay);
    void DestroyNow(GameObject& object);
    void ProcessDestroys();

    void RunStarts();
    void RunUpdate();
    void RunLateUpdate();
    void RunFixedUpdate();
    size_t ListSize(int list) const { return lists_[list].size(); }

    template <class T>
    T* FindFirst(bool includeInactive) const;
    template <class T>
    std::vector<T*> FindAll(bool includeInactive) const;
    GameObject* FirstWithTag(std::string_view tag) const;
    std::vector<GameObject*> AllWithTag(std::string_view tag) const;

    void ForEachComponent(const std::function<void(Component&)>& visit) const;

private:
    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using TypeList = std::vector<Component*>;

    void Awaken(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void AddToLists(Component& c);
    void RemoveFromLists(Component& c);
    // The callback is a template argument, so each walk makes a plain virtual call.
    template <void (Component::*Callback)()>
    void RunList(int list);
    void CompactList(int list);
    void Release(Component& c);
    static bool Usable(const Component& c, bool includeInactive);
    template <class T>
    const std::vector<const TypeList*>& ListsDerivedFrom() const;

    int batchDepth_ = 0;
    std::vector<Component*> pendingAwake_;
    std::vector<Ref<Component>> pendingStart_, starting_;
    std::vector<Component*> lists_[kCallbackListCount];
    bool listDirty_[kCallbackListCount] = {};
    std::unordered_map<std::type_index, TypeList> byType_;
    // For each looked-up type, the exact-type lists whose components are of that type; rebuilt
    // when a type list gains its first component.
    struct Derived {
        long version = -1;
        std::vector<const TypeList*> lists;
    };
    mutable std::unordered_map<std::type_index, Derived> derivedCache_;
    long typesVersion_ = 0;
    std::unordered_map<std::string, std::vector<GameObject*>, StringHash, std::equal_to<>> byTag_;
    // Handles, not pointers: a scene unload may free a queued object before the queue runs.
    std::vector<Ref<Object>> destroyQueue_;
    struct Timed {
        float time;
        Ref<Object> object;
    };
    std::vector<Timed> timedDestroys_;
};

template <class T>
const std::vector<const Registry::TypeList*>& Registry::ListsDerivedFrom() const {
    Derived& derived = derivedCache_[typeid(T)];
    if (derived.version != typesVersion_) {
        derived.lists.clear();
        for (const auto& [type, list] : byType_)
            if (!list.empty() && dynamic_cast<T*>(list.front())) derived.lists.push_back(&list);
        derived.version = typesVersion_;
    }
    return derived.lists;
}

template <class T>
T* Registry::FindFirst(bool includeInactive) const {
    for (const TypeList* list : ListsDerivedFrom<T>())
        for (Component* c : *list)
            if (Usable(*c, includeInactive)) return dynamic_cast<T*>(c);
    return nullptr;
}

template <class T>
std::vector<T*> Registry::FindAll(bool includeInactive) const {
    std::vector<T*> found;
    for (const TypeList* list : ListsDerivedFrom<T>())
        for (Component* c : *list)
            if (Usable(*c, includeInactive)) found.push_back(dynamic_cast<T*>(c));
    return found;
}

}  // namespace eng
