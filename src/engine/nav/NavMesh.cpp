/*
 * Answers point queries against the running application's current mesh; the hit is reset first, so
 * a failed query leaves no old result behind, and with no application there is simply no mesh.
 */
#include "engine/nav/NavMesh.h"

#include "engine/core/Application.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/Navigation.h"

namespace eng {

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance, int areaMask) {
    hit = NavMeshHit{};
    const NavMeshData* mesh = Application::Exists() ? Application::Current().navigation().mesh() : nullptr;
    NavPolyRef polygon = 0;
    Vector3 onMesh;
    if (!mesh || areaMask == 0 || !mesh->Nearest(sourcePosition, maxDistance, polygon, onMesh)) return false;
    hit = {onMesh, Distance(sourcePosition, onMesh), true};
    return true;
}

}  // namespace eng
