#pragma once
#include <memory>
#include <string>

#include "engine/core/ObjectLife.h"

namespace eng {

// Base of everything a scene owns: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }
    bool IsAlive() const { return life_->alive; }
    // True from the call to Destroy until the object is gone.
    bool IsDestroying() const { return destroying_; }

    // Destroys at the end of this frame, or after `delay` seconds of scaled time.
    static void Destroy(Object* object, float delay = 0);
    static void Destroy(Object& object, float delay = 0) { Destroy(&object, delay); }

protected:
    friend class Registry;
    void MarkDead() { life_->alive = false; }
    bool destroying_ = false;

private:
    std::shared_ptr<ObjectLife> life_;
    int instanceId_;
};

}  // namespace eng
