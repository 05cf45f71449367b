#include "game/core/DailyBigDeal.h"

void to_json(nlohmann::ordered_json& json, const DailyBigDeal& deal) {
    json = {
        {"id", deal.id},
        {"price", deal.price},
        {"typePrice", deal.typePrice},
        {"value", deal.value},
        {"typeValue", deal.typeValue},
        {"isBuyyed", deal.isBuyyed},
        {"isAlreadyChosen", deal.isAlreadyChosen},
    };
}

void ReadMembers(const JsonReader& in, DailyBigDeal& deal) {
    in.Read("id", deal.id);
    in.Read("price", deal.price);
    in.Read("typePrice", deal.typePrice);
    in.Read("value", deal.value);
    in.Read("typeValue", deal.typeValue);
    in.Read("isBuyyed", deal.isBuyyed);
    in.Read("isAlreadyChosen", deal.isAlreadyChosen);
}
