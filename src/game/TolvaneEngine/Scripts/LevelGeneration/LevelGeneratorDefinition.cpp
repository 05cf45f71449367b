/*
 * Draws content groups by tier and reports through Problem what is lacking. LevelGenerator asks
 * Problem before it builds, so the empty strings returned here for a missing tier or an empty list
 * do not arise in its draws.
 */
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGeneratorDefinition.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/Random.h"

namespace TolvaneEngine {

namespace {

std::string AnyOf(const std::vector<std::string>& groups) {
    if (groups.empty()) return {};
    return groups[eng::Random::Range(0, static_cast<int>(groups.size()))];
}

}  // namespace

std::string LevelGeneratorDefinition::GetGroup(int difficulty) const {
    if (difficulty < 0 || difficulty >= static_cast<int>(_spawnableGroups.size())) return {};
    return AnyOf(_spawnableGroups[difficulty].Group);
}

std::string LevelGeneratorDefinition::GetRandomGroup(int highestTier, int& randomizedValue) const {
    // The upper bound is exclusive, hence the plus one: a highestTier of 1 gives 0 or 1. The tier
    // goes back to the caller, which charges it to its budget.
    randomizedValue = eng::Random::Range(0, highestTier + 1);
    return GetGroup(randomizedValue);
}

std::string LevelGeneratorDefinition::GetLevelEndGroup() const {
    return AnyOf(levelEndGroup.Group);
}

std::string LevelGeneratorDefinition::Problem() const {
    if (_spawnableGroups.empty()) return name + " has no tiers";
    for (size_t t = 0; t < _spawnableGroups.size(); ++t)
        if (_spawnableGroups[t].Group.empty()) return name + " has no groups in tier " + std::to_string(t);
    if (levelEndGroup.Group.empty()) return name + " has no closing groups";
    if (!eng::Prefabs::Has(_tile)) return name + " has no tile template '" + _tile + "'";
    return {};
}

void from_json(const eng::Json& json, LevelGeneratorDefinition& definition) {
    definition._spawnableGroups.clear();
    // A tier's number is its position in the array, from 0.
    for (const auto& tier : json.at("tiers"))
        definition._spawnableGroups.push_back({tier.get<std::vector<std::string>>()});
    definition.levelEndGroup.Group = json.at("end").get<std::vector<std::string>>();
    definition._tile = json.at("tile").get<std::string>();
}

}  // namespace TolvaneEngine
