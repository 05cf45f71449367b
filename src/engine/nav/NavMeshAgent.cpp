/*
 * Moves an object along a Detour path corridor, which holds the agent's position on the mesh and
 * the polygons still ahead. SetDestination places the agent if needed and plans; Move then checks
 * the placement, walks the corridor, derives the velocity from the distance really covered, and
 * writes position and facing to the transform. EnsurePlaced guards both: it compares the mesh
 * generation and the last written position with the present ones, and places the agent anew when
 * either differs. The corridor may be used only while placed_ holds for the current generation,
 * since its polygon references belong to one mesh.
 */
#include "engine/nav/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <array>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/Navigation.h"

namespace eng {

namespace {

constexpr int kMaxPath = 256;        // polygons
constexpr int kMaxCorners = 32;      // of the straight path looked at for the remaining distance
constexpr int kWalkCorners = 4;      // looked ahead while walking
constexpr int kMaxLegs = 8;          // corners passed in one frame
constexpr float kMovedAway = 1e-4f;  // the object was moved by someone else
constexpr float kMinTurn = 1e-6f;    // squared flat speed below which the facing stays

Navigation& Nav() {
    return Application::Current().navigation();
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

}  // namespace

NavMeshAgent::NavMeshAgent() : corridor_(std::make_unique<dtPathCorridor>()) {
    corridor_->init(kMaxPath);
}

// Defined here because unique_ptr needs the complete dtPathCorridor to delete it, and the header
// only declares that type.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    Nav().Add(*this);
    hasPath_ = false;
    placed_ = false;
    // Without a mesh, placing would fail and use up the single warning; Move places the agent once
    // a mesh exists.
    if (Nav().mesh()) EnsurePlaced();
}

void NavMeshAgent::OnDisable() {
    Nav().Remove(*this);
    hasPath_ = false;
    placed_ = false;
    velocity_ = Vector3(0);
}

bool NavMeshAgent::isOnNavMesh() const {
    return isActiveAndEnabled() && placed_ && generation_ == Nav().meshGeneration() && Nav().mesh();
}

void NavMeshAgent::Warn(const char* what) {
    // Move retries a failed placement on each call, so the flag keeps the log from filling. A
    // successful SetDestination or Warp clears it.
    if (warned_) return;
    warned_ = true;
    Log::Warning("NavMeshAgent on '" + gameObject().name() + "': " + what);
}

bool NavMeshAgent::EnsurePlaced() {
    const bool moved = Distance(transform().position(), written_) > kMovedAway;
    if (placed_ && generation_ == Nav().meshGeneration() && !moved) return true;
    // Read before Place overwrites placed_ and generation_. An object moved on the same mesh gets
    // its path planned again from the new spot; after a change of mesh the path is dropped.
    const bool hadPath = hasPath_ && placed_ && generation_ == Nav().meshGeneration();
    hasPath_ = false;
    if (!Place(transform().position() - kVectorUp * baseOffset)) return false;
    if (hadPath) Plan(destination_);
    return true;
}

bool NavMeshAgent::Place(Vector3 position) {
    placed_ = false;
    generation_ = Nav().meshGeneration();
    const NavMeshData* mesh = Nav().mesh();
    NavPolyRef polygon = 0;
    Vector3 onMesh;
    if (!mesh || !mesh->Nearest(position, kSnapDistance, polygon, onMesh)) {
        Warn("not on the nav mesh; it stays where it is");
        return false;
    }
    corridor_->reset(polygon, &onMesh.x);
    placed_ = true;
    Write(onMesh);
    return true;
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!isActiveAndEnabled()) {
        Warn("a disabled agent takes no destination");
        return false;
    }
    if (!EnsurePlaced()) return false;
    if (!Plan(target)) {
        Warn("no walkable point near the destination");
        return false;
    }
    warned_ = false;
    return true;
}

bool NavMeshAgent::Plan(Vector3 target) {
    const NavMeshData& mesh = *Nav().mesh();
    NavPolyRef goal = 0;
    Vector3 end;
    // Each failure returns before setCorridor, so an earlier path stays in force when a new target
    // is refused.
    if (!mesh.Nearest(target, kSnapDistance, goal, end)) return false;
    std::array<dtPolyRef, kMaxPath> path;
    int count = 0;
    if (hasPath_ && corridor_->getLastPoly() == goal) {
        // The goal moved within the polygon the path already ends in: only the end changes.
        count = corridor_->getPathCount();
        std::copy_n(corridor_->getPath(), count, path.begin());
    } else {
        const Vector3 start = ToVector(corridor_->getPos());
        const dtStatus status = mesh.query().findPath(corridor_->getFirstPoly(), goal, &start.x, &end.x,
                                                      &mesh.filter(), path.data(), &count, kMaxPath);
        Nav().CountPlan();
        // An unreachable goal is not a failed status: findPath returns the polygons toward the
        // closest one it reached. A route cut off at kMaxPath polygons also ends short of the goal
        // and is handled the same way below.
        if (dtStatusFailed(status) || count == 0) return false;
        // Out of reach: the walk ends at the point nearest the goal on the last polygon reached.
        if (path[static_cast<size_t>(count - 1)] != goal) {
            float closest[3];
            mesh.query().closestPointOnPoly(path[static_cast<size_t>(count - 1)], &end.x, closest, nullptr);
            end = ToVector(closest);
        }
    }
    corridor_->setCorridor(&end.x, path.data(), count);
    // Holds the snapped end, not the requested target, so planning again after a move aims for the
    // same reachable point.
    destination_ = end;
    hasPath_ = true;
    return true;
}

void NavMeshAgent::ResetPath() {
    if (!isActiveAndEnabled()) return;
    hasPath_ = false;
    if (placed_) corridor_->reset(corridor_->getFirstPoly(), corridor_->getPos());
}

bool NavMeshAgent::Warp(Vector3 position) {
    if (!isActiveAndEnabled()) {
        Warn("a disabled agent cannot be warped");
        return false;
    }
    hasPath_ = false;
    if (!Place(position)) return false;
    warned_ = false;
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || !placed_ || !Nav().mesh()) return 0;
    const NavMeshData& mesh = *Nav().mesh();
    std::array<float, kMaxCorners * 3> corners;
    std::array<unsigned char, kMaxCorners> flags;
    std::array<dtPolyRef, kMaxCorners> polygons;
    const int count = corridor_->findCorners(corners.data(), flags.data(), polygons.data(), kMaxCorners,
                                             &mesh.query(), &mesh.filter());
    Vector3 from = ToVector(corridor_->getPos());
    float distance = 0;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = ToVector(&corners[static_cast<size_t>(i) * 3]);
        distance += Distance(from, corner);
        from = corner;
    }
    // With more corners than the buffer holds, the rest is counted as a straight line to the
    // target, so the result can be shorter than the true path.
    if (count == kMaxCorners && !(flags[kMaxCorners - 1] & DT_STRAIGHTPATH_END))
        distance += Distance(from, ToVector(corridor_->getTarget()));
    return distance;
}

void NavMeshAgent::Move(float deltaSeconds) {
    velocity_ = Vector3(0);
    if (!Nav().mesh() || !EnsurePlaced()) return;
    if (!hasPath_ || isStopped || deltaSeconds <= 0) return;
    const Vector3 before = ToVector(corridor_->getPos());
    const float left = remainingDistance() - stoppingDistance;
    // At speed 3.5 and a step of 0.02 s the agent may cover 0.07 units; with 1.05 left and a
    // stopping distance of 1 it covers only 0.05.
    if (left > 0) WalkAlongPath(std::min(speed * deltaSeconds, left));
    const Vector3 after = ToVector(corridor_->getPos());
    velocity_ = (after - before) / deltaSeconds;
    Write(after);
    Turn(deltaSeconds);
}

void NavMeshAgent::WalkAlongPath(float distance) {
    const NavMeshData& mesh = *Nav().mesh();
    std::array<float, kWalkCorners * 3> corners;
    std::array<unsigned char, kWalkCorners> flags;
    std::array<dtPolyRef, kWalkCorners> polygons;
    for (int leg = 0; leg < kMaxLegs && distance > 0; ++leg) {
        const int count = corridor_->findCorners(corners.data(), flags.data(), polygons.data(), kWalkCorners,
                                                 &mesh.query(), &mesh.filter());
        if (count == 0) return;
        const Vector3 from = ToVector(corridor_->getPos());
        const Vector3 corner = ToVector(corners.data());
        const float toCorner = Distance(from, corner);
        // With 0.07 to go and the corner 0.05 away, this leg ends on the corner and the next
        // spends the other 0.02. The comparison also keeps a zero toCorner out of the division, as
        // distance is above zero here.
        const Vector3 to = toCorner > distance ? from + (corner - from) * (distance / toCorner) : corner;
        corridor_->movePosition(&to.x, &mesh.query(), &mesh.filter());
        const float walked = Distance(from, ToVector(corridor_->getPos()));
        if (walked <= 0) return;  // held by the mesh's edge
        distance -= walked;
    }
}

void NavMeshAgent::Write(Vector3 onMesh) {
    transform().SetPosition(onMesh + kVectorUp * baseOffset);
    // Read back rather than computed, so that EnsurePlaced compares two values from the same
    // source and does not take the transform's rounding for a move by others.
    written_ = transform().position();
}

void NavMeshAgent::Turn(float deltaSeconds) {
    const Vector3 flat{velocity_.x, 0, velocity_.z};
    // Height is left out so that a slope does not tilt the object, and a near-zero vector gives no
    // direction to face. The limit equals a speed of 0.001 units per second.
    if (!updateRotation || glm::dot(flat, flat) < kMinTurn) return;
    transform().SetRotation(
        RotateTowards(transform().rotation(), LookRotation(flat), angularSpeed * deltaSeconds));
}

}  // namespace eng
