#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace TolvaneEngine {

class WorkerMover;

// Hires worker shuttles from one template and keeps the ones still in play, to pause and resume
// them all. A worker gone with its scene leaves the list.
class WorkerManager : public std::enable_shared_from_this<WorkerManager> {
public:
    std::string name;
    std::string _workerTemplate;  // a registered template carrying a WorkerMover
    std::vector<eng::Ref<WorkerMover>> _activeEmployees;

    WorkerMover* AssignEmployee(eng::Vector3 loadPoint, eng::Vector3 unloadPoint, float loadTime,
                                float unloadTime, eng::Vector3 instantiatingPoint);
    void PauseAll();
    void ResumeAll();
    void Forget(const WorkerMover& worker);
    int ActiveCount();

private:
    void Prune();
};

// {"worker": "Tolvane Worker"}
void from_json(const eng::Json& json, WorkerManager& manager);

}  // namespace TolvaneEngine
