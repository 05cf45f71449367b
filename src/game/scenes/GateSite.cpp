#include "game/scenes/GateSite.h"

void from_json(const eng::Json& json, GateSite& site) {
    site.level = json.value("level", site.level);
    site.nextScene = json.value("nextScene", site.nextScene);
    site.edgeInset = json.value("edgeInset", site.edgeInset);
}
