#include "game/home/MaterialScript/Respawn.h"

#include <string>

#include "engine/assets/Resources.h"

void from_json(const eng::Json& json, Respawn& respawn) {
    const std::string name = json.value("material", std::string());
    if (!name.empty()) respawn.material = eng::Resources::Load<MaterialSO>("Material/" + name);
    respawn.valueRespawn = json.value("valueRespawn", respawn.valueRespawn);
}
