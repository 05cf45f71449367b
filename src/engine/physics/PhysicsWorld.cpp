#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/FilteringDispatcher.h"
#include "engine/physics/PhysicsProxy.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereQuery.h"

namespace eng {

namespace {

constexpr float kGravity = -9.81f;
constexpr float kMaxRayDistance = 1e5f;
constexpr float kMinMass = 1e-6f;
// Static colliders lie all over the heap: the change check fetches the one this many ahead.
constexpr size_t kPrefetchAhead = 8;

// Static and kinematic solids never pair with each other (neither would move the other);
// triggers and dynamic bodies pair with everything.
int GroupOf(const PhysicsProxy& proxy) {
    if (proxy.trigger) return btBroadphaseProxy::SensorTrigger;
    if (proxy.body && !proxy.kinematic) return btBroadphaseProxy::DefaultFilter;
    return btBroadphaseProxy::StaticFilter;
}

int MaskOf(const PhysicsProxy& proxy) {
    if (GroupOf(proxy) == btBroadphaseProxy::StaticFilter)
        return btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
    return btBroadphaseProxy::AllFilter;
}

// A lone collider sits at its transform's pose, moved to its centre.
btTransform ColliderPose(const Collider& collider) {
    const Transform& t = collider.transform();
    return ToBullet(t.TransformPoint(collider.center), t.rotation());
}

btTransform BodyPose(const Rigidbody& body) {
    return ToBullet(body.transform().position(), body.transform().rotation());
}

}  // namespace

PhysicsProxy::Part PhysicsWorld::MakePart(Collider& collider) {
    collider.given_ = {collider.shape(), collider.center, collider.isTrigger};
    PhysicsProxy::Part part{&collider, collider.transform().lossyScale(), {}};
    part.bulletShape = MakeBulletShape(collider.given_.shape.Scaled(part.scale));
    return part;
}

// Reads the collider's shape and centre again; true when its Bullet shape must be made anew.
bool PhysicsWorld::Refresh(PhysicsProxy::Part& part, bool moved) {
    Collider& collider = *part.collider;
    Collider::Given& given = collider.given_;
    ColliderShape shape = collider.shape();
    Vector3 scale = moved ? collider.transform().lossyScale() : part.scale;
    if (shape == given.shape && collider.center == given.center && scale == part.scale) return false;
    given.shape = shape;
    given.center = collider.center;
    part.scale = scale;
    return true;
}

bool PhysicsWorld::FieldsChanged(const Collider& collider) {
    const Collider::Given& given = collider.given_;
    return collider.isTrigger != given.trigger || collider.center != given.center ||
           collider.shape() != given.shape;
}

struct PhysicsWorld::Bullet {
    btDefaultCollisionConfiguration configuration;
    FilteringDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    bullet_->world.setGravity(btVector3(0, kGravity, 0));
    // Static colliders sleep; their bounds are refreshed only when their transform moves.
    bullet_->world.setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& proxy : bodies_) bullet_->world.removeCollisionObject(proxy->object.get());
    for (auto& proxy : statics_) {
        if (proxy->waiting < 0) bullet_->world.removeCollisionObject(proxy->object.get());
        moves_.Unwatch(proxy->parts.front().collider->transform());
    }
}

void PhysicsWorld::Step(float deltaSeconds) {
    SyncToBullet();
    ApplyForces(deltaSeconds);
    bullet_->world.stepSimulation(deltaSeconds, 0, deltaSeconds);
    SyncFromBullet();
    ReportContacts();
}

void PhysicsWorld::Add(Collider& collider) {
    if (collider.inWorld_) return;
    collider.inWorld_ = true;
    Attach(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.inWorld_) return;
    collider.inWorld_ = false;
    Detach(collider);
    bullet_->dispatcher.Forget(collider);
    contacts_.Forget(collider);
}

void PhysicsWorld::Add(Rigidbody& body) {
    if (body.proxy_) return;
    PhysicsProxy& proxy = NewProxy(true);
    proxy.body = &body;
    proxy.kinematic = body.isKinematic;
    proxy.compound = std::make_unique<btCompoundShape>();
    for (Collider* collider : body.gameObject().GetComponents<Collider>()) {
        if (!collider->inWorld_ || collider->isTrigger) continue;
        Detach(*collider);
        proxy.parts.push_back(MakePart(*collider));
        collider->proxy_ = &proxy;
    }
    proxy.object = std::make_unique<btRigidBody>(
        btRigidBody::btRigidBodyConstructionInfo(0, nullptr, proxy.compound.get()));
    btRigidBody& rigid = proxy.rigidBody();
    // Tens of bodies: keeping them awake is cheaper than waking them whenever a collider moves.
    rigid.setActivationState(DISABLE_DEACTIVATION);
    proxy.pose = body.transform().localToWorldMatrix();
    proxy.Teleport(BodyPose(body));
    RebuildCompound(proxy);
    ApplyMass(proxy);  // before joining: Bullet files a body as static or moving when it is added
    AddToBullet(proxy);
    ApplyConstraints(proxy);
    rigid.setLinearVelocity(ToBullet(body.velocity_ * LinearFreedom(body.constraints)));
    rigid.setAngularVelocity(ToBullet(body.angularVelocity_ * AngularFreedom(body.constraints)));
    body.proxy_ = &proxy;
}

void PhysicsWorld::Remove(Rigidbody& body) {
    PhysicsProxy* proxy = std::exchange(body.proxy_, nullptr);
    if (!proxy) return;
    body.velocity_ = FromBullet(proxy->rigidBody().getLinearVelocity());
    body.angularVelocity_ = FromBullet(proxy->rigidBody().getAngularVelocity());
    std::vector<Collider*> parts;
    for (auto& part : proxy->parts) {
        part.collider->proxy_ = nullptr;
        parts.push_back(part.collider);
    }
    DeleteProxy(*proxy);
    // Colliders that stay become static; those going away with the object leave on their own.
    for (Collider* collider : parts) {
        const GameObject& object = collider->gameObject();
        if (collider->isActiveAndEnabled() && object.activeInHierarchy() && !object.IsDestroying())
            Attach(*collider);
    }
}

void PhysicsWorld::Attach(Collider& collider) {
    Rigidbody* body = collider.isTrigger ? nullptr : collider.attachedRigidbody();
    if (body && body->proxy_) {
        PhysicsProxy& proxy = *body->proxy_;
        proxy.parts.push_back(MakePart(collider));
        collider.proxy_ = &proxy;
        RebuildCompound(proxy);
        ApplyMass(proxy);
        return;
    }
    PhysicsProxy& proxy = NewProxy(false);
    staticColliders_.push_back(&collider);
    proxy.trigger = collider.isTrigger;
    proxy.parts.push_back(MakePart(collider));
    proxy.pose = collider.transform().localToWorldMatrix();
    moves_.Watch(collider.transform());
    proxy.object = std::make_unique<btCollisionObject>();
    proxy.object->setCollisionShape(proxy.parts.front().bulletShape.get());
    proxy.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (proxy.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    proxy.object->setActivationState(ISLAND_SLEEPING);
    proxy.object->setWorldTransform(ColliderPose(collider));
    AddToBullet(proxy);
    collider.proxy_ = &proxy;
}

void PhysicsWorld::Detach(Collider& collider) {
    PhysicsProxy* proxy = std::exchange(collider.proxy_, nullptr);
    if (!proxy) return;
    if (!proxy->body) {
        moves_.Unwatch(collider.transform());
        DeleteProxy(*proxy);
        return;
    }
    auto it = std::ranges::find(proxy->parts, &collider, &PhysicsProxy::Part::collider);
    PhysicsProxy::Part leaving = std::move(*it);  // its shape outlives the compound's old children
    proxy->parts.erase(it);
    RebuildCompound(*proxy);
    ApplyMass(*proxy);
}

PhysicsProxy& PhysicsWorld::NewProxy(bool body) {
    auto& list = body ? bodies_ : statics_;
    auto& proxy = list.emplace_back(std::make_unique<PhysicsProxy>());
    proxy->index = list.size() - 1;
    return *proxy;
}

void PhysicsWorld::DeleteProxy(PhysicsProxy& proxy) {
    if (proxy.waiting >= 0)
        waiting_[static_cast<size_t>(proxy.waiting)] = nullptr;
    else
        bullet_->world.removeCollisionObject(proxy.object.get());
    const bool body = proxy.body != nullptr;
    auto& list = body ? bodies_ : statics_;
    size_t index = proxy.index;
    if (!body) {
        std::swap(staticColliders_[index], staticColliders_.back());
        staticColliders_.pop_back();
    }
    std::swap(list[index], list.back());
    list[index]->index = index;
    list.pop_back();  // deletes the proxy
}

void PhysicsWorld::AddToBullet(PhysicsProxy& proxy) {
    proxy.object->setUserPointer(&proxy);
    if (proxy.body) {
        bullet_->world.addRigidBody(&proxy.rigidBody(), GroupOf(proxy), MaskOf(proxy));
        return;
    }
    proxy.waiting = static_cast<std::ptrdiff_t>(waiting_.size());
    waiting_.push_back(&proxy);
}

// Bullet's broadphase tree takes each new object down the branch nearest to it and rebalances
// only a little each step, so many colliders along a line (a generated level, a field of nodes)
// coming in in their order would grow it one level each and make every insert walk it. Taken in
// bit-reversed order of their arrival they come in spread out and the tree stays shallow.
void PhysicsWorld::AddWaitingToBullet() {
    const size_t n = waiting_.size();
    size_t bits = 0;
    while ((size_t{1} << bits) < n) ++bits;
    for (size_t i = 0; i < (size_t{1} << bits); ++i) {
        size_t reversed = 0;
        for (size_t b = 0; b < bits; ++b)
            if (i & (size_t{1} << b)) reversed |= size_t{1} << (bits - 1 - b);
        if (reversed >= n || !waiting_[reversed]) continue;
        PhysicsProxy& proxy = *waiting_[reversed];
        proxy.waiting = -1;
        proxy.object->setWorldTransform(ColliderPose(*proxy.parts.front().collider));
        bullet_->world.addCollisionObject(proxy.object.get(), GroupOf(proxy), MaskOf(proxy));
    }
    waiting_.clear();
}

void PhysicsWorld::RebuildCompound(PhysicsProxy& proxy, bool remakeShapes) {
    btCompoundShape& compound = *proxy.compound;
    while (compound.getNumChildShapes() > 0)
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    for (auto& part : proxy.parts) {
        const Collider::Given& given = part.collider->given_;
        if (remakeShapes) part.bulletShape = MakeBulletShape(given.shape.Scaled(part.scale));
        btTransform offset(btQuaternion::getIdentity(), ToBullet(part.scale * given.center));
        compound.addChildShape(offset, part.bulletShape.get());
    }
    DropContacts(proxy);
}

void PhysicsWorld::ApplyMass(PhysicsProxy& proxy) {
    btRigidBody& rigid = proxy.rigidBody();
    proxy.mass = proxy.body->mass;
    if (proxy.kinematic) {
        rigid.setMassProps(0, btVector3(0, 0, 0));
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    } else {
        float mass = std::max(proxy.mass, kMinMass);
        btVector3 inertia(0, 0, 0);
        if (proxy.compound->getNumChildShapes() > 0) proxy.compound->calculateLocalInertia(mass, inertia);
        rigid.setMassProps(mass, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid.updateInertiaTensor();
    ApplyGravity(proxy);  // Bullet keeps gravity as a force, scaled by the mass
}

void PhysicsWorld::ApplyGravity(PhysicsProxy& proxy) {
    btRigidBody& rigid = proxy.rigidBody();
    proxy.useGravity = proxy.body->useGravity;
    if (proxy.useGravity) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(bullet_->world.getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0, 0, 0));
    }
}

void PhysicsWorld::ApplyConstraints(PhysicsProxy& proxy) {
    btRigidBody& rigid = proxy.rigidBody();
    proxy.constraints = proxy.body->constraints;
    btVector3 linear = ToBullet(LinearFreedom(proxy.constraints));
    btVector3 angular = ToBullet(AngularFreedom(proxy.constraints));
    rigid.setLinearFactor(linear);
    rigid.setAngularFactor(angular);
    rigid.setLinearVelocity(rigid.getLinearVelocity() * linear);
    rigid.setAngularVelocity(rigid.getAngularVelocity() * angular);
}

void PhysicsWorld::DropContacts(PhysicsProxy& proxy) {
    if (btBroadphaseProxy* handle = proxy.object ? proxy.object->getBroadphaseHandle() : nullptr)
        bullet_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(handle, &bullet_->dispatcher);
}

void PhysicsWorld::SyncToBullet() {
    AddWaitingToBullet();
    for (auto& proxy : bodies_) SyncBody(*proxy);
    FindChangedStatics();
    for (size_t index : changed_) {
        PhysicsProxy& proxy = *statics_[index];
        SyncCollider(proxy, std::exchange(proxy.moved, false));
    }
    changed_.clear();
    for (Collider* collider : rehome_) {
        Detach(*collider);
        Attach(*collider);
    }
    rehome_.clear();
    AddWaitingToBullet();
}

// Fields are read on every static collider, as they are plain fields; poses only where the
// transform reported a move.
void PhysicsWorld::FindChangedStatics() {
    moves_.TakeInto(moved_);
    for (Transform* transform : moved_)
        for (const auto& component : transform->gameObject().components())
            if (auto* collider = dynamic_cast<Collider*>(component.get());
                collider && collider->proxy_ && !collider->proxy_->body) {
                collider->proxy_->moved = true;
                changed_.push_back(collider->proxy_->index);
            }
    for (size_t k = 0, n = staticColliders_.size(); k < n; ++k) {
        if (k + kPrefetchAhead < n) {
            const char* ahead = reinterpret_cast<const char*>(staticColliders_[k + kPrefetchAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
        if (FieldsChanged(*staticColliders_[k])) changed_.push_back(k);
    }
    std::ranges::sort(changed_);
    changed_.erase(std::unique(changed_.begin(), changed_.end()), changed_.end());
}

void PhysicsWorld::SyncCollider(PhysicsProxy& proxy, bool transformChanged) {
    PhysicsProxy::Part& part = proxy.parts.front();
    Collider& collider = *part.collider;
    if (collider.isTrigger != proxy.trigger) {
        rehome_.push_back(&collider);
        return;
    }
    bool moved = false;
    if (transformChanged) {
        const Matrix4& matrix = collider.transform().localToWorldMatrix();
        moved = matrix != proxy.pose;
        if (moved) proxy.pose = matrix;
    }
    bool reshaped = Refresh(part, moved);
    if (reshaped) {
        DropContacts(proxy);
        auto shape = MakeBulletShape(collider.given_.shape.Scaled(part.scale));
        proxy.object->setCollisionShape(shape.get());
        part.bulletShape = std::move(shape);
    }
    if (moved || reshaped) {
        proxy.object->setWorldTransform(ColliderPose(collider));
        bullet_->world.updateSingleAabb(proxy.object.get());
    }
}

void PhysicsWorld::SyncBody(PhysicsProxy& proxy) {
    Rigidbody& body = *proxy.body;
    btRigidBody& rigid = proxy.rigidBody();
    const Matrix4& matrix = body.transform().localToWorldMatrix();
    bool moved = matrix != proxy.pose;
    if (moved) proxy.pose = matrix;
    bool reshaped = false;
    for (auto& part : proxy.parts) {
        if (part.collider->isTrigger) rehome_.push_back(part.collider);
        reshaped = Refresh(part, moved) || reshaped;
    }
    if (reshaped) RebuildCompound(proxy, true);

    if (body.isKinematic != proxy.kinematic) {
        // The broadphase group changes with it, so the body joins again.
        bullet_->world.removeRigidBody(&rigid);
        proxy.kinematic = body.isKinematic;
        ApplyMass(proxy);
        AddToBullet(proxy);
    } else if (reshaped || body.mass != proxy.mass) {
        ApplyMass(proxy);
    }
    if (body.useGravity != proxy.useGravity) ApplyGravity(proxy);
    if (body.constraints != proxy.constraints) ApplyConstraints(proxy);

    if (body.movePosition_ || body.moveRotation_) {
        btTransform target = rigid.getWorldTransform();
        if (body.movePosition_) target.setOrigin(ToBullet(*body.movePosition_));
        if (body.moveRotation_) target.setRotation(ToBullet(*body.moveRotation_));
        if (proxy.kinematic) {
            rigid.setWorldTransform(target);  // swept there during the step; the transform follows after
        } else {
            proxy.Teleport(target);
            body.movePosition_.reset();
            body.moveRotation_.reset();
        }
    } else if (moved) {
        if (proxy.kinematic)
            rigid.setWorldTransform(BodyPose(body));
        else
            proxy.Teleport(BodyPose(body));
    }
}

void PhysicsWorld::ApplyForces(float deltaSeconds) {
    auto of = [](const auto& byMode, ForceMode mode) { return byMode[static_cast<int>(mode)]; };
    for (auto& proxy : bodies_) {
        Rigidbody& body = *proxy->body;
        btRigidBody& rigid = proxy->rigidBody();
        auto force = std::exchange(body.pendingForce_, {});
        auto torque = std::exchange(body.pendingTorque_, {});
        if (proxy->kinematic) {
            proxy->velocityBeforeStep = FromBullet(rigid.getLinearVelocity());
            continue;
        }
        using enum ForceMode;
        float mass = std::max(body.mass, kMinMass);
        float dt = deltaSeconds;
        Vector3 velocity = FromBullet(rigid.getLinearVelocity());
        velocity += (of(force, Force) / mass + of(force, Acceleration)) * dt + of(force, Impulse) / mass +
                    of(force, VelocityChange);
        velocity *= 1 / (1 + std::max(0.0f, body.drag) * dt);
        btVector3 spin =
            rigid.getInvInertiaTensorWorld() * ToBullet(of(torque, Force) * dt + of(torque, Impulse));
        Vector3 angular = FromBullet(rigid.getAngularVelocity() + spin);
        angular += of(torque, Acceleration) * dt + of(torque, VelocityChange);
        angular *= 1 / (1 + std::max(0.0f, body.angularDrag) * dt);
        velocity *= LinearFreedom(proxy->constraints);
        angular *= AngularFreedom(proxy->constraints);
        rigid.setLinearVelocity(ToBullet(velocity));
        rigid.setAngularVelocity(ToBullet(angular));
        proxy->velocityBeforeStep = velocity;
    }
}

void PhysicsWorld::SyncFromBullet() {
    for (auto& proxy : bodies_) {
        Rigidbody& body = *proxy->body;
        if (proxy->kinematic) {
            if (!body.movePosition_ && !body.moveRotation_) continue;
            body.movePosition_.reset();
            body.moveRotation_.reset();
        }
        const btTransform& pose = proxy->rigidBody().getWorldTransform();
        body.transform().SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        proxy->pose = body.transform().localToWorldMatrix();
    }
}

void PhysicsWorld::ReportContacts() {
    FilteringDispatcher& dispatcher = bullet_->dispatcher;
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        int count = manifold.getNumContacts();
        if (count == 0) continue;
        const btManifoldPoint* deepest = &manifold.getContactPoint(0);
        for (int k = 1; k < count; ++k)
            if (manifold.getContactPoint(k).getDistance() < deepest->getDistance())
                deepest = &manifold.getContactPoint(k);
        const PhysicsProxy& a = *PhysicsProxy::Of(manifold.getBody0());
        const PhysicsProxy& b = *PhysicsProxy::Of(manifold.getBody1());
        bool trigger = a.trigger || b.trigger;
        if (trigger && deepest->getDistance() > 0) continue;  // a trigger needs a real overlap
        Collider* colliderA = a.ColliderAt(deepest->m_index0);
        Collider* colliderB = b.ColliderAt(deepest->m_index1);
        if (!colliderA || !colliderB) continue;
        contacts_.Found({colliderA, colliderB, trigger, FromBullet(deepest->getPositionWorldOnB()),
                         a.velocityBeforeStep, b.velocityBeforeStep});
    }
    contacts_.Report();
}

bool PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                           int layerMask) {
    float length = glm::length(direction);
    if (length < 1e-6f || !(maxDistance > 0)) return false;
    SyncToBullet();
    float distance = std::min(maxDistance, kMaxRayDistance);
    btVector3 from = ToBullet(origin);
    btVector3 to = ToBullet(origin + direction / length * distance);
    RayQuery query(from, to, layerMask);
    bullet_->world.rayTest(from, to, query);
    if (!query.hasHit()) return false;
    Collider* collider = PhysicsProxy::Of(query.m_collisionObject)->ColliderAt(query.childIndex);
    if (!collider) return false;
    hit = {collider, FromBullet(query.m_hitPointWorld), Normalized(FromBullet(query.m_hitNormalWorld)),
           query.m_closestHitFraction * distance};
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, int layerMask) {
    std::vector<Collider*> found;
    SyncToBullet();
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(ToBullet(center, IdentityRotation()));
    SphereQuery query(probe, layerMask, found);
    bullet_->world.contactTest(&probe, query);
    return found;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    bullet_->dispatcher.IgnoreLayers(layerA, layerB, ignore);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return bullet_->dispatcher.LayersIgnored(layerA, layerB);
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    bullet_->dispatcher.IgnorePair(a, b, ignore);
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return bullet_->dispatcher.PairIgnored(a, b);
}

}  // namespace eng
