#pragma once
#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

// The item framework's world templates: tools, worker, tile, portal, the tile groups and the
// resource nodes the sample level and the groups share.
namespace TolvaneWorldPrefabs {

void Register();

// A tree the axe fells, or a rock the pickaxe breaks, as a child of `parent`.
eng::GameObject& Tree(eng::GameObject& parent, eng::Vector3 localPosition);
eng::GameObject& Rock(eng::GameObject& parent, eng::Vector3 localPosition);

}  // namespace TolvaneWorldPrefabs
