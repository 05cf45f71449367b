#include "game/config/Achivement.h"

#define READ(field) achivement.field = json.value(#field, achivement.field)

void from_json(const eng::Json& json, Achivement& achivement) {
    READ(namaAchivement);
    READ(description);
    achivement.typeAchivement = static_cast<TypeAchivement>(json.value("typeAchivement", 0));
    READ(target);
    READ(icon);
    achivement.type = static_cast<Achivement::TypeReward>(json.value("type", 0));
    READ(value);
}
