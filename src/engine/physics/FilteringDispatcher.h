#pragma once
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <vector>

namespace eng {

class Collider;

// Bullet's narrow-phase dispatcher with the game's filters, checked at every step: ignored layer
// pairs, ignored collider pairs, and an object against its own hierarchy never interact. A pair
// that stops interacting while touching loses its contacts at once. Sleeping static objects are
// tested too, so a static trigger sees a static collider.
class FilteringDispatcher : public btCollisionDispatcher {
public:
    explicit FilteringDispatcher(btCollisionConfiguration* configuration);

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

    void IgnoreLayers(int a, int b, bool ignore);
    bool LayersIgnored(int a, int b) const;
    void IgnorePair(const Collider& a, const Collider& b, bool ignore);
    bool PairIgnored(const Collider& a, const Collider& b) const;
    // A collider leaving the world forgets the pairs it was ignored in.
    void Forget(const Collider& collider);

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    static uint64_t PairKey(const Collider& a, const Collider& b);

    std::array<uint32_t, 32> ignoredLayers_{};  // bit b of entry a: layers a and b ignore each other
    std::vector<uint64_t> ignoredPairs_;        // by instance ids
};

}  // namespace eng
