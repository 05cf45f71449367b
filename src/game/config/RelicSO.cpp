#include "game/config/RelicSO.h"

void from_json(const eng::Json& json, RelicSO& relic) {
    relic.nama = json.value("nama", relic.nama);
    relic.desc = json.value("desc", relic.desc);
    relic.value = json.value("value", relic.value);
    relic.icon = json.value("icon", relic.icon);
    relic.typeRelic = static_cast<RelicSO::TypeRelic>(json.value("typeRelic", 0));
}
