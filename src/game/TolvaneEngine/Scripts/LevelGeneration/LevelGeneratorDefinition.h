#pragma once
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/SpawnableGroup.h"

namespace TolvaneEngine {

// One level's pieces: content groups by difficulty tier, closing groups and the tile template.
class LevelGeneratorDefinition {
public:
    std::string name;
    std::vector<SpawnableGroup> _spawnableGroups;  // entry t holds the groups of tier t
    SpawnableGroup levelEndGroup;
    std::string _tile;

    // The highest tier.
    int MaxLevel() const { return static_cast<int>(_spawnableGroups.size()) - 1; }
    const std::string& GetTile() const { return _tile; }
    // A random group of the tier, or empty when the tier does not exist or holds none.
    std::string GetGroup(int difficulty) const;
    // Draws a tier from 0 to `highestTier` and a group of it.
    std::string GetRandomGroup(int highestTier, int& randomizedValue) const;
    std::string GetLevelEndGroup() const;
    // Why the definition cannot build a level, or empty when it can.
    std::string Problem() const;
};

// {"tiers": [["Tolvane Group Stones"], ["Tolvane Group Rocks", ...], ...],
//  "end": ["Tolvane Group Chest"], "tile": "Tolvane Tile"}
void from_json(const eng::Json& json, LevelGeneratorDefinition& definition);

}  // namespace TolvaneEngine
