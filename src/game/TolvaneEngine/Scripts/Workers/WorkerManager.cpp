#include "game/TolvaneEngine/Scripts/Workers/WorkerManager.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerMover.h"

namespace TolvaneEngine {

WorkerMover* WorkerManager::AssignEmployee(eng::Vector3 loadPoint, eng::Vector3 unloadPoint, float loadTime,
                                           float unloadTime, eng::Vector3 instantiatingPoint) {
    eng::GameObject* object = eng::Instantiate(_workerTemplate, instantiatingPoint, eng::IdentityRotation());
    WorkerMover* worker = object ? object->GetComponent<WorkerMover>() : nullptr;
    if (!worker) {
        EditorOnlyDebugger::LogError(name + " cannot make a worker from '" + _workerTemplate + "'");
        if (object) eng::Object::Destroy(*object);
        return nullptr;
    }
    worker->_workerManager = weak_from_this();
    worker->Initialize(loadPoint, unloadPoint, loadTime, unloadTime);
    _activeEmployees.emplace_back(*worker);
    return worker;
}

void WorkerManager::Prune() {
    std::erase_if(_activeEmployees, [](const eng::Ref<WorkerMover>& worker) { return !worker; });
}

void WorkerManager::PauseAll() {
    Prune();
    for (auto& worker : std::vector(_activeEmployees)) worker->Pause();
}

void WorkerManager::ResumeAll() {
    Prune();
    for (auto& worker : std::vector(_activeEmployees)) worker->Resume();
}

void WorkerManager::Forget(const WorkerMover& worker) {
    std::erase_if(_activeEmployees,
                  [&worker](const eng::Ref<WorkerMover>& w) { return !w || w.get() == &worker; });
}

int WorkerManager::ActiveCount() {
    Prune();
    return static_cast<int>(_activeEmployees.size());
}

void from_json(const eng::Json& json, WorkerManager& manager) {
    manager._workerTemplate = json.at("worker").get<std::string>();
}

}  // namespace TolvaneEngine
