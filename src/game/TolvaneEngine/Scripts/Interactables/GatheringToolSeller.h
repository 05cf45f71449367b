#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/TolvaneEngine/Scripts/Economy/FloatingTextResourceAnimator.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDefinition.h"

namespace TolvaneEngine {

// A shop stand for one tool: buying it pays the price and adds the tool to the owned list.
class GatheringToolSeller : public eng::Component {
public:
    std::shared_ptr<IntVariable> _money;
    std::shared_ptr<FloatingTextResourceAnimator> _floatingTextResourceAnimator;
    std::shared_ptr<UniqueIntListVariable> _toolList;
    std::shared_ptr<GatheringToolDefinition> _gatheringToolDefinition;
    int _price = 100;
    eng::ListenerList<> _buyCompleted;

    void Start() override;
    // Nothing happens without enough money, or for a tool owned already.
    void Buy();
};

}  // namespace TolvaneEngine
