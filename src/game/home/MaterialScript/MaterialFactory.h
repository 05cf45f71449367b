#pragma once
#include <memory>

#include "game/config/MaterialSO.h"

namespace eng {
class Transform;
}

// Creates material nodes from their definitions.
struct MaterialFactory {
    // A node from the current world's template, initialised with `config`; the caller places
    // and parents it. Null (and a log line) without a definition or a template.
    static eng::Transform* SummonMaterial(const std::shared_ptr<MaterialSO>& config);

    // The current mining world as an index into per-world lists; 0 before any world has started.
    static int WorldIndex();
};
