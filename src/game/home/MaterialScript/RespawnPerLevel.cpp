#include "game/home/MaterialScript/RespawnPerLevel.h"

void from_json(const eng::Json& json, RespawnPerLevel& level) {
    level.material = json.value("material", level.material);
    if (auto it = json.find("respawns"); it != json.end() && it->is_array())
        level.respawns = it->get<std::vector<Respawn>>();
}
