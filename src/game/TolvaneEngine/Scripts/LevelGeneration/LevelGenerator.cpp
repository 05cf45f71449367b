/*
 * Lays a chain of tiles, each placed at the end point of the one before, and keeps a list of the
 * tiles and the back portal so the level can be torn down as a whole. Generate first asks Problem,
 * so a refused request changes nothing, then clears a level still standing, swaps the entrance for
 * the new one and spends the difficulty as a budget on content. DestroyLevel, called by the
 * portals too, brings the entrance back.
 */
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Portal.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Tile.h"

namespace TolvaneEngine {

bool LevelGenerator::HasLevel() {
    std::erase_if(_instantiatedLevel, [](const eng::Ref<eng::GameObject>& object) { return !object; });
    return !_instantiatedLevel.empty();
}

// The index and the pointer are checked first, as the last line goes through _data[level].
std::string LevelGenerator::Problem(int level, int tileLength) const {
    if (level < 0 || level >= static_cast<int>(_data.size()) || !_data[level])
        return name + " has no level " + std::to_string(level);
    if (tileLength < 0) return "a level cannot be " + std::to_string(tileLength) + " tiles long";
    if (!eng::Prefabs::Has(_townPortal)) return name + " has no portal template '" + _townPortal + "'";
    return _data[level]->Problem();
}

eng::GameObject* LevelGenerator::PlaceTile(const LevelGeneratorDefinition& definition, eng::Vector3 at) {
    eng::GameObject* tile = eng::Instantiate(definition.GetTile(), at, eng::IdentityRotation());
    if (tile) _instantiatedLevel.emplace_back(*tile);
    return tile;
}

bool LevelGenerator::Generate(int level, int difficulty, int tileLength, eng::Vector3 tileStartingPoint,
                              eng::Vector3 backPortalPoint, eng::GameObject& levelEntrance) {
    if (const std::string problem = Problem(level, tileLength); !problem.empty()) {
        EditorOnlyDebugger::LogError("no level generated: " + problem);
        return false;
    }
    // Before _levelEntrance is overwritten, or the old level's entrance would stay inactive.
    if (HasLevel()) DestroyLevel();
    _levelEntrance = levelEntrance;
    levelEntrance.SetActive(false);

    if (eng::GameObject* back = eng::Instantiate(_townPortal, tileStartingPoint + backPortalPoint)) {
        // shared_from_this needs the generator to be owned by a shared_ptr, and throws otherwise.
        if (auto* portal = back->GetComponent<Portal>()) portal->Initialize(shared_from_this(), false);
        _instantiatedLevel.emplace_back(*back);
    }
    const LevelGeneratorDefinition& definition = *_data[level];
    const int maxLevel = definition.MaxLevel();
    int budget = std::max(0, difficulty);
    eng::GameObject* last = PlaceTile(definition, tileStartingPoint);
    // Null when the last tile failed to appear or has no Tile, which ends the chain: each later
    // step asks this first.
    auto next = [&] { return last ? last->GetComponent<Tile>() : nullptr; };
    for (int k = tileLength; k >= 1; --k) {
        Tile* previous = next();
        if (!previous) break;
        last = PlaceTile(definition, previous->GetEndPoint());
        Tile* tile = next();
        if (!tile) break;
        int tier = maxLevel;
        std::string group;
        // The top tier is taken once the budget covers it for all k tiles left; until then a lower
        // one is drawn. With maxLevel 2, 3 tiles and difficulty 5: 5 < 6 draws from 0 to 1, say 1;
        // then 4 is not below 4, so tier 2, and 2 is not below 2, so tier 2 again, leaving 0.
        if (budget < k * maxLevel) {
            // Never a tier the budget left cannot pay for, so it never goes below zero.
            group = definition.GetRandomGroup(std::min(maxLevel - 1, budget), tier);
        } else {
            group = definition.GetGroup(maxLevel);
        }
        budget -= tier;
        tile->SpawnGroup(group);
    }
    if (Tile* previous = next()) {
        last = PlaceTile(definition, previous->GetEndPoint());
        if (Tile* closing = next()) closing->SpawnGroup(definition.GetLevelEndGroup());
    }
    if (Tile* previous = next()) {
        last = PlaceTile(definition, previous->GetEndPoint());
        if (Tile* home = next()) home->SpawnPortal(_townPortal, shared_from_this());
    }
    EditorOnlyDebugger::Log(name + " generated level " + std::to_string(level) + " of " +
                            std::to_string(tileLength) + " tiles, budget left " + std::to_string(budget));
    return true;
}

void LevelGenerator::DestroyLevel() {
    if (_levelEntrance) _levelEntrance->SetActive(true);
    for (auto& object : _instantiatedLevel)
        if (object) eng::Object::Destroy(*object);
    _instantiatedLevel.clear();
}

void from_json(const eng::Json& json, LevelGenerator& generator) {
    generator._data.clear();
    for (const auto& path : json.at("levels").get<std::vector<std::string>>()) {
        auto definition = eng::Resources::Load<LevelGeneratorDefinition>(path);
        if (!definition) throw std::runtime_error("missing level " + path);
        // The position in the list is the level number Generate takes.
        generator._data.push_back(std::move(definition));
    }
    generator._townPortal = json.at("townPortal").get<std::string>();
}

}  // namespace TolvaneEngine
