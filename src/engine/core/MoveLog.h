#pragma once
#include <vector>

namespace eng {

class Transform;

// The watched transforms whose world pose changed since they were last taken from the log, each
// listed once: lets a system that keeps copies of poses (the physics world, for its static
// colliders) visit only what moved. A transform may be watched several times (once per collider);
// it leaves the log when the last watch ends or it is destroyed. The log must outlive its watches.
class MoveLog {
public:
    MoveLog() = default;
    MoveLog(const MoveLog&) = delete;
    MoveLog& operator=(const MoveLog&) = delete;

    // A transform watched while its world pose is out of date is listed at once.
    void Watch(Transform& transform);
    void Unwatch(Transform& transform);
    // Hands over the transforms moved since the last call (replacing `moved`); each is listed
    // again the next time it moves after its world pose has been read.
    void TakeInto(std::vector<Transform*>& moved);

private:
    friend class Transform;
    void Add(Transform& transform);
    void Remove(Transform& transform);

    std::vector<Transform*> moved_;
};

}  // namespace eng
