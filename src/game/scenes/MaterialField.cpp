#include "game/scenes/MaterialField.h"

#define READ(key) field.key = json.value(#key, field.key)

void from_json(const eng::Json& json, MaterialField& field) {
    READ(groundHeight);
    READ(positionTolerance);
    READ(groupDistanceRange);
    READ(multiplierExclusiveRadius);
    READ(counts);
    READ(materialSOs);
    if (auto it = json.find("respawnMaterials"); it != json.end() && it->is_array())
        field.respawnMaterials = it->get<std::vector<RespawnPerLevel>>();
}
