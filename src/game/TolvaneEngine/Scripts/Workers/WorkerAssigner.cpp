#include "game/TolvaneEngine/Scripts/Workers/WorkerAssigner.h"

namespace TolvaneEngine {

void WorkerAssigner::Start() {
    for (int i = 0; i < _assignedAtStart; ++i) Assign();
}

void WorkerAssigner::Assign() {
    if (!_workerManager) return;
    const eng::Vector3 at =
        _instantiatingPoint ? _instantiatingPoint->transform().position() : transform().position();
    _workerManager->AssignEmployee(_loadPoint, _unloadTarget, _loadTime, _unloadTime, at);
}

}  // namespace TolvaneEngine
