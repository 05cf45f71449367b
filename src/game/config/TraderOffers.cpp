#include "game/config/TraderOffers.h"

#define READ(field) offers.field = json.value(#field, offers.field)

void from_json(const eng::Json& json, TraderOffers& offers) {
    READ(penjualanDarkness);
    READ(penjualanKeys);
    READ(penjualanGoldSoul);
}
