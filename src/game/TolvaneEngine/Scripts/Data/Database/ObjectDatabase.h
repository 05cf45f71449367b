#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

// A fixed array of entries, looked up by the indices a saved list holds.
template <class T>
class ObjectDatabase {
public:
    std::vector<std::shared_ptr<T>> _objects;

    // Each entry learns its index; empty slots stay empty.
    void OnEnable() {
        for (size_t i = 0; i < _objects.size(); ++i)
            if (_objects[i]) _objects[i]->SetDatabaseIndex(static_cast<int>(i));
    }

    // Appends the entry of each id in order; ids outside the array or of an empty slot are
    // skipped with a log line. Returns whether `ids` held any id.
    bool GetObjects(const std::vector<int>& ids, std::vector<std::shared_ptr<T>>& objects) const {
        for (int id : ids) {
            if (id < 0 || id >= static_cast<int>(_objects.size()) || !_objects[id]) {
                EditorOnlyDebugger::LogError("no database entry at index " + std::to_string(id) +
                                             "; skipped");
                continue;
            }
            objects.push_back(_objects[id]);
        }
        return !ids.empty();
    }
};

}  // namespace TolvaneEngine
