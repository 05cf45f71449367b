#pragma once
#include <string>
#include <vector>

#include "game/core/RecordMembers.h"
#include "game/core/Storage.h"

// One open request of the king.
struct RequestData {
    std::string ID;  // name of the request definition under "RequestKing/"
    bool isOriginal = false;
    std::vector<Storage> modifiedRequestItems;  // the items asked for, amounts already scaled

    bool operator==(const RequestData&) const = default;
};

template <class Io, Is<RequestData> Self>
void Members(Io& io, Self& request) {
    io("ID", request.ID);
    io("isOriginal", request.isOriginal);
    io("modifiedRequestItems", request.modifiedRequestItems);
}
