#pragma once
#include <string>

#include "game/core/JsonReader.h"
#include "game/core/TypePrice.h"

// One deal of the daily trader: pay `price` from one purse to get `value` in another.
struct DailyBigDeal {
    std::string id;
    int price = 0;
    TypePrice typePrice = TypePrice::darkness;
    int value = 0;
    TypePrice typeValue = TypePrice::darkness;
    bool isBuyyed = false;
    bool isAlreadyChosen = false;

    bool operator==(const DailyBigDeal&) const = default;
};

void to_json(nlohmann::ordered_json& json, const DailyBigDeal& deal);
void ReadMembers(const JsonReader& in, DailyBigDeal& deal);
