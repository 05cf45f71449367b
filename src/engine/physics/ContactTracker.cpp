#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace eng {

void ContactTracker::Found(Touch touch) {
    if (touch.a->GetInstanceID() > touch.b->GetInstanceID()) {
        std::swap(touch.a, touch.b);
        std::swap(touch.velocityA, touch.velocityB);
    }
    // Instance ids are positive ints: the lower one, the higher one and the kind fit in 64 bits.
    uint64_t key = (uint64_t(touch.a->GetInstanceID()) << 33) | (uint64_t(touch.b->GetInstanceID()) << 1) |
                   (touch.trigger ? 1u : 0u);
    found_.push_back({key, touch});
}

void ContactTracker::Report() {
    std::ranges::sort(found_, {}, &Contact::key);
    auto sameKey = [](const Contact& a, const Contact& b) { return a.key == b.key; };
    found_.erase(std::unique(found_.begin(), found_.end(), sameKey), found_.end());

    auto was = touching_.begin(), now = found_.begin();
    while (was != touching_.end() || now != found_.end()) {
        if (now == found_.end() || (was != touching_.end() && was->key < now->key)) {
            Queue(Phase::Exit, (was++)->touch);
        } else if (was == touching_.end() || now->key < was->key) {
            Queue(Phase::Enter, (now++)->touch);
        } else {
            Queue(Phase::Stay, now->touch);
            ++was;
            ++now;
        }
    }
    touching_.swap(found_);
    found_.clear();
    Dispatch();
}

void ContactTracker::Forget(const Collider& collider) {
    std::erase_if(touching_, [&](const Contact& c) {
        if (c.touch.a != &collider && c.touch.b != &collider) return false;
        Queue(Phase::Exit, c.touch);
        return true;
    });
    Dispatch();
}

void ContactTracker::Queue(Phase phase, const Touch& touch) {
    if (phase == Phase::Stay && !touch.trigger) return;  // collisions have no stay callback
    events_.push_back({phase, touch, Ref<Collider>(touch.a), Ref<Collider>(touch.b)});
}

void ContactTracker::Dispatch() {
    if (dispatching_) return;  // the running report picks the new events up
    dispatching_ = true;
    for (size_t i = 0; i < events_.size(); ++i) {
        Event event = std::move(events_[i]);
        const Touch& t = event.touch;
        if (event.a && event.b) Send(event.phase, t, *event.a, *event.b, t.velocityB - t.velocityA);
        if (event.a && event.b) Send(event.phase, t, *event.b, *event.a, t.velocityA - t.velocityB);
    }
    events_.clear();
    dispatching_ = false;
}

void ContactTracker::Send(Phase phase, const Touch& touch, Collider& self, Collider& other,
                          Vector3 relativeVelocity) {
    GameObject& receiver = self.gameObject();
    if (receiver.IsDestroying() || !receiver.activeInHierarchy()) return;
    Collision collision;
    if (!touch.trigger)
        collision = {&other, &other.gameObject(), other.attachedRigidbody(), touch.point, relativeVelocity};
    const auto& components = receiver.components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        if (!c.isActiveAndEnabled() || c.IsDestroying()) continue;
        if (touch.trigger) {
            if (phase == Phase::Enter) c.OnTriggerEnter(other);
            if (phase == Phase::Stay) c.OnTriggerStay(other);
            if (phase == Phase::Exit) c.OnTriggerExit(other);
        } else {
            if (phase == Phase::Enter) c.OnCollisionEnter(collision);
            if (phase == Phase::Exit) c.OnCollisionExit(collision);
        }
    }
}

}  // namespace eng
