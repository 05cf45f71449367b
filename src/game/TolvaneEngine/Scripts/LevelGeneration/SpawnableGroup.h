#pragma once
#include <string>
#include <vector>

namespace TolvaneEngine {

// The group templates to choose from, by their registered names.
struct SpawnableGroup {
    std::vector<std::string> Group;
};

}  // namespace TolvaneEngine
