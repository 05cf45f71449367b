#pragma once
#include <memory>

namespace eng {

// An asset load that finishes on a later frame: wait for isDone, then read asset (null if it failed).
template <class T>
struct ResourceRequest {
    bool isDone = false;
    std::shared_ptr<T> asset;
};

}  // namespace eng
