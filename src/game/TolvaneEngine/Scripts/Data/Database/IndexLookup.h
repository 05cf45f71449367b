#pragma once
#include <memory>
#include <vector>

#include "game/TolvaneEngine/Scripts/Data/Database/ObjectDatabase.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"

namespace TolvaneEngine {

// The entries whose indices a saved list holds, kept up to date as the list changes.
template <class T>
class IndexLookup {
public:
    std::shared_ptr<ObjectDatabase<T>> _objectDatabase;
    std::shared_ptr<UniqueIntListVariable> _savedIndex;

    const std::vector<std::shared_ptr<T>>& AvailableObjects() const { return _availableObjects; }

    void OnEnable() {
        if (!_savedIndex || !_objectDatabase) return;
        subscription_ = _savedIndex->ValueChanged += [this](const std::vector<int>& ids) { Refill(ids); };
        Refill(_savedIndex->RuntimeValue());
    }
    void OnDisable() {
        if (_savedIndex && subscription_) _savedIndex->ValueChanged -= subscription_;
        subscription_ = 0;
        _availableObjects.clear();
    }

private:
    void Refill(const std::vector<int>& ids) {
        _availableObjects.clear();
        _objectDatabase->GetObjects(ids, _availableObjects);
    }

    std::vector<std::shared_ptr<T>> _availableObjects;
    int subscription_ = 0;
};

}  // namespace TolvaneEngine
