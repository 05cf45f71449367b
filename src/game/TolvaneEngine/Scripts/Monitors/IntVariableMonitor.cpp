/*
 * Writes the variable's runtime value to the label in Start and at each ValueChanged received
 * while enabled.
 */
#include "game/TolvaneEngine/Scripts/Monitors/IntVariableMonitor.h"

#include <string>

namespace TolvaneEngine {

void IntVariableMonitor::OnEnable() {
    if (_monitorVariable)
        subscription_ = _monitorVariable->ValueChanged += [this](int value) { SetText(value); };
}

void IntVariableMonitor::OnDisable() {
    if (_monitorVariable && subscription_) _monitorVariable->ValueChanged -= subscription_;
    // Cleared so that a second OnDisable does not remove the handle again.
    subscription_ = 0;
}

void IntVariableMonitor::Start() {
    if (_monitorVariable) SetText(_monitorVariable->RuntimeValue());
}

void IntVariableMonitor::SetText(int value) {
    if (_monitorText) _monitorText->text = std::to_string(value);
}

}  // namespace TolvaneEngine
