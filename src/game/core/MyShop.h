#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// An owned talent and its level.
struct MyShop {
    std::string ID;  // the talent's name
    bool isActive = false;
    int CurrentLevel = 0;

    bool operator==(const MyShop&) const = default;
};

template <class Io, Is<MyShop> Self>
void Members(Io& io, Self& shop) {
    io("ID", shop.ID);
    io("isActive", shop.isActive);
    io("CurrentLevel", shop.CurrentLevel);
}
