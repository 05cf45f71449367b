#include "engine/core/Registry.h"

#include <algorithm>

#include "engine/async/Scheduler.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {

namespace {

constexpr uint32_t kListBits[kCallbackListCount] = {kCallUpdate, kCallLateUpdate, kCallFixedUpdate};
// Components lie all over the heap and most move or read their transform: a walk fetches the
// component twice this many places ahead and its transform this many ahead, so it does not
// wait on each one's memory in turn.
constexpr size_t kPrefetchAhead = 8;

}  // namespace

void Registry::EndBatch() {
    if (--batchDepth_ > 0) return;
    // Waking a component may add more (a component that builds children in Awake).
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Component* c = pendingAwake_[i];
        if (c->IsAlive() && !c->IsDestroying() && !c->awoken_) Awaken(*c);
    }
    pendingAwake_.clear();
}

void Registry::Added(Component& c, const std::type_info& type) {
    TypeList& list = byType_[type];
    if (list.empty()) ++typesVersion_;
    c.typeSlot_ = static_cast<int>(list.size());
    list.push_back(&c);
    if (batching())
        pendingAwake_.push_back(&c);
    else
        Awaken(c);
}

void Registry::Awaken(Component& c) {
    if (!c.gameObject().activeInHierarchy()) return;  // wakes on first activation
    c.awoken_ = true;
    c.Awake();
    if (c.enabled_ && c.IsAlive() && !c.IsDestroying() && c.gameObject().activeInHierarchy()) Enable(c);
}

void Registry::Enable(Component& c) {
    if (c.registered_) return;
    c.registered_ = true;
    c.OnEnable();
    if (!c.registered_) return;  // disabled itself in OnEnable
    if (c.started_)
        AddToLists(c);
    else if (!c.startPending_) {
        c.startPending_ = true;
        pendingStart_.push_back(Ref<Component>(&c));
    }
}

void Registry::Disable(Component& c) {
    if (!c.registered_) return;
    c.registered_ = false;
    RemoveFromLists(c);
    c.OnDisable();
}

void Registry::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    c.enabled_ = enabled;
    if (!c.awoken_ || c.IsDestroying()) return;
    if (enabled && c.gameObject().activeInHierarchy())
        Enable(c);
    else if (!enabled)
        Disable(c);
}

void Registry::ActiveChanged(GameObject& object) {
    bool active = object.activeInHierarchy();
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (!c.IsAlive() || c.IsDestroying()) continue;
        if (active) {
            if (!c.awoken_) {
                if (!batching()) Awaken(c);
            } else if (c.enabled_) {
                Enable(c);
            }
        } else {
            Disable(c);
        }
    }
}

void Registry::TagChanged(GameObject& object, const std::string& oldTag) {
    if (auto it = byTag_.find(oldTag); it != byTag_.end()) std::erase(it->second, &object);
    if (!object.IsDestroying() && object.tag() != "Untagged") byTag_[object.tag()].push_back(&object);
}

void Registry::AddToLists(Component& c) {
    for (int i = 0; i < kCallbackListCount; ++i) {
        if (!(c.callbacks_ & kListBits[i]) || c.listSlot_[i] >= 0) continue;
        c.listSlot_[i] = static_cast<int>(lists_[i].size());
        lists_[i].push_back(&c);
    }
}

void Registry::RemoveFromLists(Component& c) {
    for (int i = 0; i < kCallbackListCount; ++i) {
        if (c.listSlot_[i] < 0) continue;
        lists_[i][c.listSlot_[i]] = nullptr;
        c.listSlot_[i] = -1;
        listDirty_[i] = true;
    }
}

void Registry::CompactList(int list) {
    if (!listDirty_[list]) return;
    auto& l = lists_[list];
    std::erase(l, nullptr);
    for (size_t i = 0; i < l.size(); ++i) l[i]->listSlot_[list] = static_cast<int>(i);
    listDirty_[list] = false;
}

template <void (Component::*Callback)()>
void Registry::RunList(int list) {
    // Components enabled during the walk join at the end and run from the next frame.
    auto& l = lists_[list];
    for (size_t i = 0, n = l.size(); i < n; ++i) {
        if (i + 2 * kPrefetchAhead < n) {
            const char* later = reinterpret_cast<const char*>(l[i + 2 * kPrefetchAhead]);
            __builtin_prefetch(later);
            __builtin_prefetch(later + 64);
        }
        if (i + kPrefetchAhead < n)
            if (const Component* ahead = l[i + kPrefetchAhead]) ahead->gameObject().transform().Prefetch();
        if (Component* c = l[i]) (c->*Callback)();
    }
    CompactList(list);
}

void Registry::RunUpdate() {
    RunList<&Component::Update>(0);
}

void Registry::RunLateUpdate() {
    RunList<&Component::LateUpdate>(1);
}

void Registry::RunFixedUpdate() {
    RunList<&Component::FixedUpdate>(2);
}

void Registry::RunStarts() {
    while (!pendingStart_.empty()) {
        starting_.swap(pendingStart_);
        for (auto& ref : starting_) {
            Component* c = ref.get();
            if (!c) continue;
            c->startPending_ = false;
            if (!c->registered_ || c->started_ || c->IsDestroying()) continue;
            c->started_ = true;
            c->Start();
            if (c->registered_) AddToLists(*c);
        }
        starting_.clear();
    }
}

void Registry::Destroy(Object& object, float delay) {
    if (object.IsDestroying()) return;
    if (delay > 0) {
        timedDestroys_.push_back({Time::time + delay, Ref<Object>(&object)});
        return;
    }
    object.destroying_ = true;
    destroyQueue_.emplace_back(&object);
}

void Registry::Release(Component& c) {
    if (c.awoken_) c.OnDestroy();
    if (c.ownedTasks_ > 0 && Application::Exists()) Application::Current().scheduler().CancelOwnedBy(&c);
    PauseOwner::Release(c);
    TypeList& list = byType_[typeid(c)];
    if (c.typeSlot_ >= 0 && c.typeSlot_ < static_cast<int>(list.size()) && list[c.typeSlot_] == &c) {
        list[c.typeSlot_] = list.back();
        list[c.typeSlot_]->typeSlot_ = c.typeSlot_;
        list.pop_back();
    }
    c.typeSlot_ = -1;
    c.MarkDead();
}

void Registry::DestroyNow(GameObject& object) {
    std::vector<GameObject*> subtree{&object};
    for (size_t i = 0; i < subtree.size(); ++i)
        for (Transform* child : subtree[i]->transform().children()) subtree.push_back(&child->gameObject());
    for (GameObject* o : subtree) o->destroying_ = true;
    for (GameObject* o : subtree)
        for (auto& c : o->components_) {
            c->destroying_ = true;
            Disable(*c);
        }
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i)
            if (o->components_[i]->IsAlive()) Release(*o->components_[i]);
        TagChanged(*o, o->tag());
        o->MarkDead();
    }
    object.transform().DetachFromParent();
    for (GameObject* o : subtree) o->scene().MarkForRemoval();
}

void Registry::ProcessDestroys() {
    if (!timedDestroys_.empty()) {
        float now = Time::time;
        for (auto& t : timedDestroys_)
            if (t.time <= now && t.object) Destroy(*t.object, 0);
        std::erase_if(timedDestroys_, [now](const Timed& t) { return !t.object || t.time <= now; });
    }
    for (size_t i = 0; i < destroyQueue_.size(); ++i) {
        Object* object = destroyQueue_[i].get();
        if (!object) continue;
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            DestroyNow(*go);
        } else if (auto* c = static_cast<Component*>(object); c->gameObject().IsAlive()) {
            Disable(*c);
            Release(*c);
            GameObject& owner = c->gameObject();
            std::erase_if(owner.components_, [c](const auto& p) { return p.get() == c; });
        }
    }
    destroyQueue_.clear();
    if (Application::Exists()) Application::Current().RemoveDeadObjects();
}

bool Registry::Usable(const Component& c, bool includeInactive) {
    if (!c.IsAlive() || c.IsDestroying()) return false;
    return includeInactive || c.isActiveAndEnabled();
}

GameObject* Registry::FirstWithTag(std::string_view tag) const {
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return nullptr;
    for (GameObject* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Registry::AllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    if (auto it = byTag_.find(tag); it != byTag_.end())
        std::ranges::copy_if(it->second, std::back_inserter(found),
                             [](const GameObject* o) { return o->activeInHierarchy(); });
    return found;
}

void Registry::ForEachComponent(const std::function<void(Component&)>& visit) const {
    std::vector<Component*> all;
    for (const auto& [type, list] : byType_) all.insert(all.end(), list.begin(), list.end());
    for (Component* c : all)
        if (c->IsAlive() && !c->IsDestroying()) visit(*c);
}

}  // namespace eng
