#pragma once
#include <vector>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Data/Saveable.h"

namespace TolvaneEngine {

// A saved list of distinct integers, such as the indices of the owned gathering tools.
class UniqueIntListVariable : public Saveable<std::vector<int>> {
public:
    // The runtime list becomes a copy of the state (repeats dropped, logged).
    bool RestoreState(const eng::Json& state) override;
    void AddElement(int value);
    // Refuses a value already held or an index outside 0..Count.
    void AddElementAt(int index, int value);
    // Ascending; raises nothing.
    void Sort();
    bool Contains(int value) const;
};

// The asset: {"guid": "...", "initialValue": [0, 1]}.
void from_json(const eng::Json& json, UniqueIntListVariable& variable);

}  // namespace TolvaneEngine
