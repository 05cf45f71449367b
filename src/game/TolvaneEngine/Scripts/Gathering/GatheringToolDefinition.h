#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "game/TolvaneEngine/Scripts/Data/Database/IDatabaseEntry.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableDefinition.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolType.h"

namespace TolvaneEngine {

// A tool: the nodes it can work, how hard and how often it hits, and its place in the catalogue.
class GatheringToolDefinition : public IDatabaseEntry {
public:
    std::string name;
    std::shared_ptr<GatheringToolType> gatheringToolType;
    std::string _toolSprite;
    std::string _gatheringToolPrefab;  // the registered template carrying a GatheringTool
    int _tier = 0;
    int _baseDamage = 10;
    float _useInterval = 1.0f;
    std::vector<std::shared_ptr<GatherableDefinition>> _gatherables;

    int DatabaseIndex() const override { return _databaseIndex; }
    void SetDatabaseIndex(int index) override { _databaseIndex = index; }

    const std::vector<std::shared_ptr<GatherableDefinition>>& GatherableDefinitions() const {
        return _gatherables;
    }
    const std::string& GatheringToolPrefab() const { return _gatheringToolPrefab; }
    int InteractionAnimationId() const {
        return gatheringToolType ? gatheringToolType->InteractionAnimationId() : 0;
    }
    int BaseDamage() const { return _baseDamage; }
    int Tier() const { return _tier; }
    float UseInterval() const { return _useInterval; }
    bool CanGather(const std::shared_ptr<GatherableDefinition>& gatherable) const;

private:
    int _databaseIndex = -1;
};

// {"type": "Tolvane/Gathering/AxeType", "sprite": "axe", "prefab": "Tolvane Axe", "tier": 1,
//  "baseDamage": 10, "useInterval": 1, "gatherables": ["Tolvane/Gathering/Tree"]}; a use interval
// of 0 or less is refused.
void from_json(const eng::Json& json, GatheringToolDefinition& definition);

}  // namespace TolvaneEngine
