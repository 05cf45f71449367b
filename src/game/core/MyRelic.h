#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// An owned relic.
struct MyRelic {
    std::string ID;
    bool isUnlock = false;
    bool isEquip = false;

    bool operator==(const MyRelic&) const = default;
};

template <class Io, Is<MyRelic> Self>
void Members(Io& io, Self& relic) {
    io("ID", relic.ID);
    io("isUnlock", relic.isUnlock);
    io("isEquip", relic.isEquip);
}
