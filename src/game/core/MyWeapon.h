#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// An owned pickaxe. The equipped one is the first entry with `isEquip` set.
struct MyWeapon {
    std::string ID;  // name of the pickaxe definition under "Pickaxe/"
    bool isActive = false;
    bool isUnlock = false;
    bool isEquip = false;

    bool operator==(const MyWeapon&) const = default;
};

template <class Io, Is<MyWeapon> Self>
void Members(Io& io, Self& weapon) {
    io("ID", weapon.ID);
    io("isActive", weapon.isActive);
    io("isUnlock", weapon.isUnlock);
    io("isEquip", weapon.isEquip);
}
