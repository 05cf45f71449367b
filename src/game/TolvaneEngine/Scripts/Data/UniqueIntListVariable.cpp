/*
 * Holds a list of ints in which restoring, adding and loading the asset each drop or refuse
 * repeats. SavedList checks a saved array as a whole before RestoreState touches the runtime list.
 * Restoring and adding end in ValueChanged, while Sort and the asset load write the runtime list
 * directly and raise nothing.
 */
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"

#include <algorithm>
#include <string>

#include "game/TolvaneEngine/Scripts/Data/SavedInt.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

namespace {

// The distinct ints of a saved list in their order; nothing when it is not a list of ints.
std::optional<std::vector<int>> SavedList(const eng::Json& state, const std::string& name) {
    if (!state.is_array()) return std::nullopt;
    std::vector<int> values;
    values.reserve(state.size());
    for (const auto& element : state) {
        auto value = SavedInt(element);
        // One bad element refuses the whole list: [1, "x"] leads to the default, not to [1].
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    // Sorting a copy puts equal values side by side, so a list without repeats is returned in its
    // saved order and skips the slower search below.
    std::vector<int> sorted = values;
    std::ranges::sort(sorted);
    if (std::ranges::adjacent_find(sorted) == sorted.end()) return values;
    std::vector<int> list;
    // The first occurrence keeps its place: [3, 1, 3] becomes [3, 1], with one log line for the
    // second 3.
    for (int value : values) {
        if (std::ranges::find(list, value) != list.end()) {
            EditorOnlyDebugger::LogError("saved list " + name + " holds " + std::to_string(value) +
                                         " twice; the repeat is dropped");
            continue;
        }
        list.push_back(value);
    }
    return list;
}

}  // namespace

bool UniqueIntListVariable::RestoreState(const eng::Json& state) {
    if (state.is_null()) {
        SetRuntimeValue(_initialValue);
        // Null counts as a success, so SaveManager does not report the file as repaired because of
        // it.
        return true;
    }
    auto list = SavedList(state, name);
    if (!list) {
        EditorOnlyDebugger::LogError("saved value of " + name + " is not a list of ints: " + state.dump() +
                                     "; it starts from its default");
        SetRuntimeValue(_initialValue);
        return false;
    }
    SetRuntimeValue(std::move(*list));
    return true;
}

void UniqueIntListVariable::AddElement(int value) {
    if (Contains(value)) {
        EditorOnlyDebugger::LogError("you are trying to add element " + std::to_string(value) +
                                     " twice into the " + name + " list");
        return;
    }
    _runtimeValue.push_back(value);
    // The list was changed in place, without SetRuntimeValue, so the event has to be raised here.
    OnValueChanged(_runtimeValue);
}

void UniqueIntListVariable::AddElementAt(int index, int value) {
    if (Contains(value)) {
        EditorOnlyDebugger::LogError("you are trying to add " + std::to_string(value) +
                                     " element twice into the list");
        return;
    }
    // An index equal to the size appends: a list of three accepts 0 to 3. The bound keeps the
    // iterator passed to insert within the vector.
    if (index < 0 || index > static_cast<int>(_runtimeValue.size())) {
        EditorOnlyDebugger::LogError("cannot add " + std::to_string(value) + " at " + std::to_string(index) +
                                     " of the " + name + " list of " + std::to_string(_runtimeValue.size()));
        return;
    }
    _runtimeValue.insert(_runtimeValue.begin() + index, value);
    OnValueChanged(_runtimeValue);
}

void UniqueIntListVariable::Sort() {
    std::ranges::sort(_runtimeValue);
}

bool UniqueIntListVariable::Contains(int value) const {
    return std::ranges::find(_runtimeValue, value) != _runtimeValue.end();
}

void from_json(const eng::Json& json, UniqueIntListVariable& variable) {
    json.at("guid").get_to(variable._guid);
    variable._initialValue.clear();
    // A missing "initialValue" gives an empty list, and repeats in the asset are dropped without a
    // log line.
    for (const auto& element : json.value("initialValue", eng::Json::array())) {
        int value = element.get<int>();
        if (std::ranges::find(variable._initialValue, value) == variable._initialValue.end())
            variable._initialValue.push_back(value);
    }
    // Gives the variable a usable value even when no saved entry is restored later.
    variable._runtimeValue = variable._initialValue;
}

}  // namespace TolvaneEngine
