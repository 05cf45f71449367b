#include "engine/nav/NavMeshSurface.h"

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshBaker.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSource.h"
#include "engine/nav/Navigation.h"

namespace eng {

bool NavMeshSurface::Bake() {
    std::vector<Bounds> walkable, obstacles;
    // A scene builder bakes before its objects wake up, so sources are taken by their own flags.
    for (const NavMeshSource* source : FindObjectsOfType<NavMeshSource>(true)) {
        if (!source->enabled() || !source->gameObject().activeInHierarchy()) continue;
        (source->kind == NavMeshSource::Kind::Walkable ? walkable : obstacles).push_back(source->Box());
    }
    std::string error;
    data_ = NavMeshBaker::Bake(settings, walkable, obstacles, error);
    if (!data_) {
        Log::Error("NavMeshSurface '" + gameObject().name() + "': no nav mesh, " + error);
        return false;
    }
    if (isActiveAndEnabled()) Application::Current().navigation().Use(*this, data_);
    return true;
}

void NavMeshSurface::OnEnable() {
    if (data_) Application::Current().navigation().Use(*this, data_);
}

void NavMeshSurface::OnDisable() {
    Application::Current().navigation().Drop(*this);
}

}  // namespace eng
