/*
 * Declares a label component that follows an IntVariable; either reference may be left unset.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"

namespace TolvaneEngine {

// A label that shows a saved integer.
class IntVariableMonitor : public eng::Component {
public:
    std::shared_ptr<IntVariable> _monitorVariable;
    eng::Ref<eng::Text> _monitorText;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void SetText(int value);

private:
    // The ValueChanged handle held between OnEnable and OnDisable; 0 when there is none.
    int subscription_ = 0;
};

}  // namespace TolvaneEngine
