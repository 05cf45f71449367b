#pragma once
#include <memory>

#include "engine/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

// Detour's polygon reference (dtPolyRef), without its header.
using NavPolyRef = unsigned int;

// One baked nav mesh with the query and filter agents and samples run on it.
class NavMeshData {
public:
    static constexpr unsigned short kWalkableFlag = 1;

    // Takes over Detour tile data made by dtCreateNavMeshData; null when Detour refuses it.
    static std::unique_ptr<NavMeshData> Create(unsigned char* data, int size, int polygonCount);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    // The nearest point of the mesh no farther than `reach` from `point`; false when there is none.
    bool Nearest(Vector3 point, float reach, NavPolyRef& polygon, Vector3& onMesh) const;

    dtNavMeshQuery& query() const { return *query_; }
    const dtQueryFilter& filter() const { return *filter_; }
    int polygonCount() const { return polygonCount_; }

private:
    NavMeshData() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    int polygonCount_ = 0;
};

}  // namespace eng
