#pragma once
#include "engine/core/Component.h"

namespace eng {

// Root of a user-interface tree; the window draws its descendants' widgets in order.
class Canvas : public Component {
public:
    int sortingOrder = 0;
};

}  // namespace eng
