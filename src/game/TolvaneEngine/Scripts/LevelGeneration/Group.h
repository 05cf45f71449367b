#pragma once
#include "engine/core/Component.h"

namespace TolvaneEngine {

// Marks a template of tile content: what a group holds is its template's business.
class Group : public eng::Component {};

}  // namespace TolvaneEngine
