#pragma once
#include <string>

#include "game/core/RecordMembers.h"

// Names a request definition under "RequestKing/".
struct MyRequestData {
    std::string ID;

    bool operator==(const MyRequestData&) const = default;
};

template <class Io, Is<MyRequestData> Self>
void Members(Io& io, Self& request) {
    io("ID", request.ID);
}
