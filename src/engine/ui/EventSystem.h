#pragma once
#include "engine/core/Component.h"

namespace eng {

// The dispatcher of pointer events to widgets; a scene brings one.
class EventSystem : public Component {};

}  // namespace eng
