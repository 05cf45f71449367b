#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// The player's progress on one achievement.
struct MyAchivement {
    std::string ID;  // the achievement's name
    bool isActive = false;
    bool isUnlock = false;
    bool isClaim = false;
    bool isAlreadyShowUp = false;

    bool operator==(const MyAchivement&) const = default;
};

template <class Io, Is<MyAchivement> Self>
void Members(Io& io, Self& achivement) {
    io("ID", achivement.ID);
    io("isActive", achivement.isActive);
    io("isUnlock", achivement.isUnlock);
    io("isClaim", achivement.isClaim);
    io("isAlreadyShowUp", achivement.isAlreadyShowUp);
}
