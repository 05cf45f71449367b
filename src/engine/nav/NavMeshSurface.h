#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshBuildSettings.h"

namespace eng {

class NavMeshData;

// The nav mesh of its scene: baked from the scene's NavMeshSource objects and walked on by every
// agent while this surface is enabled. It goes when its object does.
class NavMeshSurface : public Component {
public:
    NavMeshBuildSettings settings;

    // Bakes from the sources that are active now and puts the mesh in use; false, with one log
    // line, when nothing walkable is marked.
    bool Bake();
    const NavMeshData* data() const { return data_.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<NavMeshData> data_;
};

}  // namespace eng
