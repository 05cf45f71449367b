#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/MoveLog.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsProxy.h"

namespace eng {

class Collider;
class Rigidbody;
struct RaycastHit;

// The Bullet world behind the running application's colliders and bodies. Each fixed step it
// hands Bullet the poses and fields game code changed, simulates, writes the bodies back to
// their transforms and reports contacts. Colliders and bodies join and leave it as they are
// enabled and disabled; game code talks to it through Physics, Collider and Rigidbody. Static
// colliders are many and seldom move: their transforms report their moves, so a step reads the
// poses of only those that moved.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // One step of `deltaSeconds`; contact callbacks run after Bullet's step is over.
    void Step(float deltaSeconds);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask);
    std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask);

    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

private:
    struct Bullet;

    // Poses, shapes and settings from the scene to Bullet, before a step or a query.
    void SyncToBullet();
    // The static colliders whose fields or transform changed, in list order.
    void FindChangedStatics();
    void SyncCollider(PhysicsProxy& proxy, bool transformChanged);
    void SyncBody(PhysicsProxy& proxy);
    void ApplyForces(float deltaSeconds);
    void SyncFromBullet();
    void ReportContacts();

    // A collider takes its place: part of its object's body, or a Bullet object of its own.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    PhysicsProxy& NewProxy(bool body);
    void DeleteProxy(PhysicsProxy& proxy);
    void AddToBullet(PhysicsProxy& proxy);
    // The static colliders added since the last sync go to Bullet, spread out (see the .cpp).
    void AddWaitingToBullet();
    void RebuildCompound(PhysicsProxy& proxy, bool remakeShapes = false);
    void ApplyMass(PhysicsProxy& proxy);
    void ApplyGravity(PhysicsProxy& proxy);
    void ApplyConstraints(PhysicsProxy& proxy);
    void DropContacts(PhysicsProxy& proxy);
    static PhysicsProxy::Part MakePart(Collider& collider);
    static bool Refresh(PhysicsProxy::Part& part, bool moved);
    static bool FieldsChanged(const Collider& collider);

    std::unique_ptr<Bullet> bullet_;
    // Each proxy's index is its place in its own list.
    std::vector<std::unique_ptr<PhysicsProxy>> bodies_;
    std::vector<std::unique_ptr<PhysicsProxy>> statics_;  // colliders without a body, triggers too
    std::vector<Collider*> staticColliders_;              // theirs, in the same order
    MoveLog moves_;                                       // the transforms of the static colliders
    std::vector<Transform*> moved_;                       // taken from moves_ at each sync
    std::vector<size_t> changed_;                         // places in statics_ to sync
    std::vector<Collider*> rehome_;  // colliders whose trigger flag changed, moved after a sync
    ContactTracker contacts_;
    std::vector<PhysicsProxy*> waiting_;  // static proxies not yet in Bullet; null once deleted
};

}  // namespace eng
