#include "engine/physics/FilteringDispatcher.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsProxy.h"

namespace eng {

FilteringDispatcher::FilteringDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&NearCallback);
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsProxy* pa = PhysicsProxy::Of(a);
    const PhysicsProxy* pb = PhysicsProxy::Of(b);
    if (!pa || !pb) return true;  // a query's probe
    const GameObject& ga = pa->gameObject();
    const GameObject& gb = pb->gameObject();
    if (LayersIgnored(ga.layer(), gb.layer())) return false;
    if (ga.transform().IsChildOf(gb.transform()) || gb.transform().IsChildOf(ga.transform())) return false;
    if (ignoredPairs_.empty()) return true;
    return std::ranges::none_of(pa->parts, [&](const PhysicsProxy::Part& x) {
        return std::ranges::any_of(
            pb->parts, [&](const PhysicsProxy::Part& y) { return PairIgnored(*x.collider, *y.collider); });
    });
}

void FilteringDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                       const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (dispatcher.needsCollision(a, b)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // Dropping the algorithm drops its contact manifolds, which the solver would still use.
    if (pair.m_algorithm) {
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
    }
}

void FilteringDispatcher::IgnoreLayers(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    if (ignore) {
        ignoredLayers_[a] |= 1u << b;
        ignoredLayers_[b] |= 1u << a;
    } else {
        ignoredLayers_[a] &= ~(1u << b);
        ignoredLayers_[b] &= ~(1u << a);
    }
}

bool FilteringDispatcher::LayersIgnored(int a, int b) const {
    return (ignoredLayers_[a & 31] >> (b & 31)) & 1u;
}

uint64_t FilteringDispatcher::PairKey(const Collider& a, const Collider& b) {
    auto x = static_cast<uint32_t>(a.GetInstanceID());
    auto y = static_cast<uint32_t>(b.GetInstanceID());
    return (uint64_t{std::min(x, y)} << 32) | std::max(x, y);
}

void FilteringDispatcher::IgnorePair(const Collider& a, const Collider& b, bool ignore) {
    uint64_t key = PairKey(a, b);
    bool known = PairIgnored(a, b);
    if (ignore && !known) ignoredPairs_.push_back(key);
    if (!ignore && known) std::erase(ignoredPairs_, key);
}

bool FilteringDispatcher::PairIgnored(const Collider& a, const Collider& b) const {
    return std::ranges::find(ignoredPairs_, PairKey(a, b)) != ignoredPairs_.end();
}

void FilteringDispatcher::Forget(const Collider& collider) {
    auto id = static_cast<uint32_t>(collider.GetInstanceID());
    std::erase_if(ignoredPairs_,
                  [id](uint64_t key) { return (key >> 32) == id || (key & 0xffffffffu) == id; });
}

}  // namespace eng
