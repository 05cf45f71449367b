#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"

#include "game/TolvaneEngine/Scripts/Data/SavedInt.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

bool IntVariable::RestoreState(const eng::Json& state) {
    if (state.is_null()) {
        SetRuntimeValue(_initialValue);
        return true;
    }
    auto value = SavedInt(state);
    if (!value) {
        EditorOnlyDebugger::LogError("saved value of " + name + " is not an int: " + state.dump() +
                                     "; it starts from " + std::to_string(_initialValue));
        SetRuntimeValue(_initialValue);
        return false;
    }
    SetRuntimeValue(*value);
    return true;
}

void from_json(const eng::Json& json, IntVariable& variable) {
    json.at("guid").get_to(variable._guid);
    variable._initialValue = json.value("initialValue", 0);
    variable._runtimeValue = variable._initialValue;
}

}  // namespace TolvaneEngine
