#pragma once

struct Storage;

// A carrier that collects material from nodes by itself, such as a hired worker.
class IBag {
public:
    virtual ~IBag() = default;
    virtual void AddStorage(const Storage& entry) = 0;
    virtual void RemoveStorage(const Storage& entry) = 0;
};
