#pragma once

namespace eng {

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct ObjectLife {
    bool alive = true;
};

}  // namespace eng
