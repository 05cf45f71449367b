#pragma once
#include "engine/core/Component.h"

namespace TolvaneEngine {

// Marks an enemy's place in a framework scene; it has no behaviour of its own.
class EnemyAI : public eng::Component {};

}  // namespace TolvaneEngine
