#pragma once
#include <string>

#include "game/core/RecordMembers.h"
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

template <class Io, Is<DailyBigDeal> Self>
void Members(Io& io, Self& deal) {
    io("id", deal.id);
    io("price", deal.price);
    io("typePrice", deal.typePrice);
    io("value", deal.value);
    io("typeValue", deal.typeValue);
    io("isBuyyed", deal.isBuyyed);
    io("isAlreadyChosen", deal.isAlreadyChosen);
}
