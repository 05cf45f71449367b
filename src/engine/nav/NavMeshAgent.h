#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class dtPathCorridor;

namespace eng {

class NavMeshData;

// Walks its object over the nav mesh. A destination is planned at once: the path, the remaining
// distance and the end point hold as soon as SetDestination returns, and the agent walks it
// after the frame's Updates, on scaled time. An agent that is enabled, warped or moved by other
// code starts from where its object stands, snapped to the mesh when it lies within
// kSnapDistance of it; farther off it stays put and takes no destination. A destination off the
// mesh, or out of reach, is replaced by the nearest point the agent can walk to.
class NavMeshAgent : public Component {
public:
    static constexpr float kSnapDistance = 4;

    float speed = 3.5f;          // units per second
    float angularSpeed = 360;    // degrees per second, while updateRotation
    float stoppingDistance = 0;  // the walk ends this far before the destination
    float baseOffset = 0;        // height of the object above the mesh
    bool isStopped = false;      // holds the walk; the path is kept
    bool updateRotation = true;  // turns the object toward where it walks

    NavMeshAgent();
    ~NavMeshAgent() override;

    // False, with one log line until a destination is taken again, when the agent is disabled,
    // off the mesh, or nothing of the mesh lies within kSnapDistance of `target`.
    bool SetDestination(Vector3 target);
    void ResetPath();
    // Moves the agent to the mesh point nearest `position`, dropping its path.
    bool Warp(Vector3 position);

    Vector3 destination() const { return destination_; }
    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return false; }
    bool isOnNavMesh() const;
    // Along the path to the destination; 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return velocity_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation;

    // One frame's walk.
    void Move(float deltaSeconds);
    // Where the agent stands on the current mesh, found again when the mesh changed or the
    // object was moved by others; false when it is off the mesh.
    bool EnsurePlaced();
    bool Place(Vector3 position);
    bool Plan(Vector3 target);
    void WalkAlongPath(float distance);
    void Write(Vector3 onMesh);
    void Turn(float deltaSeconds);
    void Warn(const char* what);

    std::unique_ptr<dtPathCorridor> corridor_;
    unsigned generation_ = 0;
    bool placed_ = false;
    bool hasPath_ = false;
    bool warned_ = false;
    Vector3 destination_{0}, velocity_{0}, written_{0};
};

}  // namespace eng
