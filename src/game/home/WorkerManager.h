#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The base camp's crew of workers. For now it keeps the forged products lying in the world that
// no worker has claimed: they join the list when they appear and leave it when touched or taken.
class WorkerManager : public eng::Component {
public:
    static inline eng::Ref<WorkerManager> instance;  // set when it is created

    std::vector<eng::Ref<eng::GameObject>> hasilObj;

    void Awake() override { instance = this; }
    void Remove(const eng::GameObject& product);
};
