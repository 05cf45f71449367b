#include "game/config/ShopData.h"

#define READ(field) talent.field = json.value(#field, talent.field)

void from_json(const eng::Json& json, ShopData& talent) {
    READ(nama);
    READ(desc);
    READ(baseValue);
    READ(scalingPerLevel);
    READ(maxLevel);
    talent.typeTalent = static_cast<ShopData::TypeTalent>(json.value("typeTalent", 0));
    READ(costUpgrade);
    READ(icon);
}
