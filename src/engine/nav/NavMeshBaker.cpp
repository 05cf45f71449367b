/*
 * Builds a single-tile Detour mesh from boxes in one pass through Recast. The box tops become
 * triangles, which are rasterised into a heightfield, filtered, compacted, carved by the
 * obstacles, eroded, split into regions, outlined and turned into polygons. Each stage reads the
 * result of the one before, so their order is fixed, and a failed stage sets the error and returns
 * null. Recast works in grid cells, Detour's parameters partly in world units; ConfigFor makes the
 * conversion from the settings.
 */
#include "engine/nav/NavMeshBaker.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/nav/NavMeshData.h"

namespace eng {

namespace {

// Detour refuses polygons with more than six vertices.
constexpr int kMaxVertsPerPoly = 6;
constexpr float kMaxEdgeLength = 12;  // world units
// In cells: how far a simplified outline may stray from the traced one.
constexpr float kMaxSimplificationError = 1.3f;
// With cells of 0.3, 64 cells are 5.76 square units: isolated regions below that are dropped.
// Regions under 400 cells, or 36 square units, are merged into a neighbour where possible.
constexpr int kMinRegionCells = 8 * 8;
constexpr int kMergeRegionCells = 20 * 20;

// Lets unique_ptr call Recast's own free functions, so each early return in Bake releases what was
// built so far.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield =
    std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;

// The top face of each walkable box as two triangles, counter-clockwise seen from above.
std::vector<float> TopFaces(const std::vector<Bounds>& boxes) {
    std::vector<float> vertices;
    for (const Bounds& box : boxes) {
        const Vector3 low = box.min(), high = box.max();
        const float corners[4][3] = {{low.x, high.y, low.z},
                                     {low.x, high.y, high.z},
                                     {high.x, high.y, high.z},
                                     {high.x, high.y, low.z}};
        // Two triangles of three vertices give 18 floats per box. The winding matters: the slope
        // test looks at the upward part of the normal, and reversed triangles would count as
        // unwalkable.
        for (int index : {0, 1, 2, 0, 2, 3})
            vertices.insert(vertices.end(), corners[index], corners[index] + 3);
    }
    return vertices;
}

void Grow(float* low, float* high, Vector3 lowPoint, Vector3 highPoint) {
    for (int axis = 0; axis < 3; ++axis) {
        low[axis] = std::min(low[axis], lowPoint[axis]);
        high[axis] = std::max(high[axis], highPoint[axis]);
    }
}

rcConfig ConfigFor(const NavMeshBuildSettings& settings, const std::vector<Bounds>& walkable) {
    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentSlope;
    // Height and radius round up and climb rounds down, so the grid never promises more than the
    // agent can do. The default settings give 2 / 0.2 = 10 cells of height, 0.4 / 0.2 = 2 of
    // climb, and 0.5 / 0.3 = 1.67, so 2 cells of radius, which is 0.6 units.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(kMaxEdgeLength / config.cs);
    config.maxSimplificationError = kMaxSimplificationError;
    config.minRegionArea = kMinRegionCells;
    config.mergeRegionArea = kMergeRegionCells;
    config.maxVertsPerPoly = kMaxVertsPerPoly;
    // Inverted limits, so the first box replaces them whatever its position. Without a box they
    // would stay inverted, which is why Bake turns away an empty list first. Obstacles do not
    // widen the grid.
    std::fill_n(config.bmin, 3, std::numeric_limits<float>::max());
    std::fill_n(config.bmax, 3, std::numeric_limits<float>::lowest());
    for (const Bounds& box : walkable) Grow(config.bmin, config.bmax, box.min(), box.max());
    config.bmax[1] += settings.agentHeight;  // room above the highest ground
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    return config;
}

}  // namespace

std::unique_ptr<NavMeshData> NavMeshBaker::Bake(const NavMeshBuildSettings& settings,
                                                const std::vector<Bounds>& walkable,
                                                const std::vector<Bounds>& obstacles, std::string& error) {
    if (walkable.empty()) {
        error = "nothing is marked walkable";
        return nullptr;
    }
    rcContext context(false);
    const rcConfig config = ConfigFor(settings, walkable);

    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                       config.bmax, config.cs, config.ch)) {
        error = "the heightfield could not be made";
        return nullptr;
    }
    const std::vector<float> vertices = TopFaces(walkable);
    const int triangles = static_cast<int>(vertices.size() / 9);
    std::vector<int> indices(static_cast<size_t>(triangles) * 3);
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<int>(i);
    // Zero is Recast's null area; the next call marks only the triangles flat enough to walk on.
    std::vector<unsigned char> areas(static_cast<size_t>(triangles), 0);
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, vertices.data(), triangles * 3,
                            indices.data(), triangles, areas.data());
    rcRasterizeTriangles(&context, vertices.data(), triangles * 3, indices.data(), areas.data(), triangles,
                         *solid, config.walkableClimb);
    // This filter can make spans walkable again, so it has to run before the ledge filter, whose
    // result it would otherwise undo.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    CompactHeightfield compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        error = "the compact heightfield could not be made";
        return nullptr;
    }
    // The compact form holds all that the later stages need, so the memory goes back early.
    solid.reset();
    // Obstacles go before the erosion, so that the mesh keeps the agent's radius from them too.
    for (const Bounds& box : obstacles) {
        const Vector3 low = box.min(), high = box.max();
        // Lowered by the climb height so that a box hovering just above the ground still blocks
        // it: with its bottom at 0.3 and a climb of 0.4, marking starts at -0.1 and takes in
        // ground at 0.
        const float lowPoint[3] = {low.x, low.y - settings.agentClimb, low.z};
        const float highPoint[3] = {high.x, high.y, high.z};
        rcMarkBoxArea(&context, lowPoint, highPoint, RC_NULL_AREA, *compact);
    }
    // The regions grow from the distance field, which must measure the area after erosion. The 0
    // is the border size: a single tile has no neighbours to overlap.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) ||
        !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "the walkable regions could not be found";
        return nullptr;
    }
    ContourSet contours(rcAllocContourSet());
    if (!contours ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours)) {
        error = "the region outlines could not be traced";
        return nullptr;
    }
    PolyMesh mesh(rcAllocPolyMesh());
    if (!mesh || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *mesh) || mesh->npolys == 0) {
        error = "no walkable polygon is left";
        return nullptr;
    }
    // Detour's default filter finds only polygons with a flag set.
    for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = NavMeshData::kWalkableFlag;

    // Zeroed, so there is no detail mesh and there are no off-mesh links; heights come from the
    // polygons themselves.
    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    // These three are in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    std::copy_n(mesh->bmin, 3, params.bmin);
    std::copy_n(mesh->bmax, 3, params.bmax);
    // A rasterised surface ends one cell above where it lies: the polygons are put back on it.
    params.bmin[1] -= config.ch;
    // Vertices are stored as cell counts from bmin, so lowering the bounds by one cell height, 0.2
    // by default, lowers all the polygons with them.
    params.bmax[1] -= config.ch;
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "Detour refused the polygons";
        return nullptr;
    }
    // Create owns the data from here on, even when it fails, so nothing is freed in this function.
    auto baked = NavMeshData::Create(data, size, mesh->npolys);
    if (!baked) error = "Detour could not load the mesh";
    return baked;
}

}  // namespace eng
