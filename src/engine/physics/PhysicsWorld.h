#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactTracker.h"

namespace eng {

class Collider;
class Rigidbody;
struct PhysicsProxy;
struct RaycastHit;

// The Bullet world behind the running application's colliders and bodies. Each fixed step it
// hands Bullet the poses and fields game code changed, simulates, writes the bodies back to
// their transforms and reports contacts. Colliders and bodies join and leave it as they are
// enabled and disabled; game code talks to it through Physics, Collider and Rigidbody.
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
    void SyncCollider(PhysicsProxy& proxy);
    void SyncBody(PhysicsProxy& proxy);
    void ApplyForces(float deltaSeconds);
    void SyncFromBullet();
    void ReportContacts();

    // A collider takes its place: part of its object's body, or a Bullet object of its own.
    void Attach(Collider& collider);
    void Detach(Collider& collider);
    PhysicsProxy& NewProxy();
    void DeleteProxy(PhysicsProxy& proxy);
    void AddToBullet(PhysicsProxy& proxy);
    void RebuildCompound(PhysicsProxy& proxy, bool remakeShapes = false);
    void ApplyMass(PhysicsProxy& proxy);
    void ApplyGravity(PhysicsProxy& proxy);
    void ApplyConstraints(PhysicsProxy& proxy);
    void DropContacts(PhysicsProxy& proxy);

    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<PhysicsProxy>> proxies_;
    std::vector<Collider*> rehome_;  // colliders whose trigger flag changed, moved after a sync
    ContactTracker contacts_;
};

}  // namespace eng
