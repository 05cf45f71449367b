#pragma once

namespace TolvaneEngine {

// An entry of an ObjectDatabase knows its index there, which is what the saved lists hold.
class IDatabaseEntry {
public:
    virtual ~IDatabaseEntry() = default;
    virtual int DatabaseIndex() const = 0;
    virtual void SetDatabaseIndex(int index) = 0;
};

}  // namespace TolvaneEngine
