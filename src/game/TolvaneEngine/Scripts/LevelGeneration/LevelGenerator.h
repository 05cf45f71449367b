#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGeneratorDefinition.h"

namespace TolvaneEngine {

// Builds one temporary level at a time out of tiles: a bare tile, so many tiles of content chosen
// by difficulty within a budget, a closing tile and a tile with the portal home; a portal near
// the entrance leads back. Its scene references read empty once their scene is gone.
class LevelGenerator : public std::enable_shared_from_this<LevelGenerator> {
public:
    std::string name;
    std::vector<std::shared_ptr<LevelGeneratorDefinition>> _data;
    std::string _townPortal;  // the template of both portals
    eng::Ref<eng::GameObject> _levelEntrance;
    std::vector<eng::Ref<eng::GameObject>> _instantiatedLevel;

    // False, logged, with the entrance left as it was, when the level cannot be built.
    bool Generate(int level, int difficulty, int tileLength, eng::Vector3 tileStartingPoint,
                  eng::Vector3 backPortalPoint, eng::GameObject& levelEntrance);
    void DestroyLevel();
    // A level stands in the scene now.
    bool HasLevel();

private:
    std::string Problem(int level, int tileLength) const;
    eng::GameObject* PlaceTile(const LevelGeneratorDefinition& definition, eng::Vector3 at);
};

// {"levels": ["Tolvane/LevelGeneration/Forest"], "townPortal": "Tolvane Portal"}
void from_json(const eng::Json& json, LevelGenerator& generator);

}  // namespace TolvaneEngine
