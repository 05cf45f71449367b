#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// A skill picked in the current dream run.
struct MySkill {
    std::string IDGroup;
    std::string ID;
    int level = 0;

    bool operator==(const MySkill&) const = default;
};

template <class Io, Is<MySkill> Self>
void Members(Io& io, Self& skill) {
    io("IDGroup", skill.IDGroup);
    io("ID", skill.ID);
    io("level", skill.level);
}
