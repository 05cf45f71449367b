/*
 * Owns a Detour mesh with its query and filter, and finds nearest points on it; Create returns
 * either a fully set up object or null.
 */
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <type_traits>

namespace eng {

// Stops the build if Detour is configured with 64-bit references, which the header's alias could
// not hold.
static_assert(std::is_same_v<NavPolyRef, dtPolyRef>);

namespace {
// Caps a path search; one that runs out of nodes yields a partial path.
constexpr int kSearchNodes = 2048;
}

std::unique_ptr<NavMeshData> NavMeshData::Create(unsigned char* data, int size, int polygonCount) {
    std::unique_ptr<NavMeshData> baked(new NavMeshData());
    baked->mesh_ = dtAllocNavMesh();
    if (!baked->mesh_ || dtStatusFailed(baked->mesh_->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);  // a mesh that failed to take the data leaves it to us
        return nullptr;
    }
    baked->query_ = dtAllocNavMeshQuery();
    if (!baked->query_ || dtStatusFailed(baked->query_->init(baked->mesh_, kSearchNodes))) return nullptr;
    baked->filter_ = std::make_unique<dtQueryFilter>();
    baked->filter_->setIncludeFlags(kWalkableFlag);
    baked->filter_->setExcludeFlags(0);
    baked->polygonCount_ = polygonCount;
    return baked;
}

NavMeshData::~NavMeshData() {
    // The query points into the mesh, so it goes first.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavMeshData::Nearest(Vector3 point, float reach, NavPolyRef& polygon, Vector3& onMesh) const {
    const float extents[3] = {reach, reach, reach};
    float nearest[3];
    polygon = 0;
    if (dtStatusFailed(query_->findNearestPoly(&point.x, extents, filter_.get(), &polygon, nearest)) ||
        !polygon)
        return false;
    onMesh = {nearest[0], nearest[1], nearest[2]};
    // The search volume is a cube: with a reach of 4, an offset of (3, 3, 3) fits inside but is
    // 5.2 away.
    return Distance(point, onMesh) <= reach;
}

}  // namespace eng
