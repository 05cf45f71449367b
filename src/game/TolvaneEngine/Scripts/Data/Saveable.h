#pragma once
#include <string>
#include <utility>

#include "engine/assets/Json.h"
#include "engine/core/Event.h"

namespace TolvaneEngine {

template <class T = void>
class Saveable;

// A value the save manager keeps in "gamedata.json" under its guid. States are boxed as JSON:
// a number for an int, an array for a list. `Saveable<>` is the untyped base.
template <>
class Saveable<void> {
public:
    virtual ~Saveable() = default;

    std::string name;   // the asset's file name
    std::string _guid;  // the variable's key, fixed in the asset

    const std::string& GetGuid() const { return _guid; }
    virtual eng::Json GetDefaultValue() const = 0;
    // A null state restores the default. A state of the wrong type restores the default too and
    // returns false.
    virtual bool RestoreState(const eng::Json& state) = 0;
    virtual eng::Json CaptureState() const = 0;
};

// A saveable with an initial value from the asset and a runtime value that raises ValueChanged
// on every set, also when the value does not change.
template <class T>
class Saveable : public Saveable<void> {
public:
    T _initialValue{};
    T _runtimeValue{};
    eng::Event<T> ValueChanged;

    eng::Json GetDefaultValue() const override { return _initialValue; }
    eng::Json CaptureState() const override { return _runtimeValue; }

    const T& RuntimeValue() const { return _runtimeValue; }
    void SetRuntimeValue(T value) {
        _runtimeValue = std::move(value);
        OnValueChanged(_runtimeValue);
    }
    void OnValueChanged(T value) { ValueChanged.Invoke(std::move(value)); }
};

}  // namespace TolvaneEngine
