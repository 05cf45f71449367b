/*
 * Counts frame time up to the use interval and then hits each node handed to the tool.
 */
#include "game/TolvaneEngine/Scripts/Gathering/GatheringTool.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace TolvaneEngine {

void GatheringTool::RemoveGatherable(GatherableSource& source) {
    auto found = std::ranges::find(GatherableSources, eng::Ref<GatherableSource>(source));
    if (found != GatherableSources.end()) GatherableSources.erase(found);
}

void GatheringTool::Update() {
    if (!GatheringToolDefinition) return;
    _timer += eng::Time::deltaTime;
    const float interval = GatheringToolDefinition->UseInterval();
    if (_timer < interval) return;
    // The remainder is carried over: at an interval of 1, a timer of 1.25 leaves 0.25. A long
    // frame still gives one hit, with the surplus counting towards the next.
    _timer -= interval;
    // A hit may destroy nodes; the handles read null then.
    const auto sources = GatherableSources;
    for (const auto& source : sources)
        if (source) source->TakeHit(GatheringToolDefinition->BaseDamage());
}

}  // namespace TolvaneEngine
