#include "game/scenes/HelperWorld.h"

#include <iterator>
#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/home/LockedWorker.h"
#include "game/home/SoldierManager.h"
#include "game/home/WorkerBuilding.h"
#include "game/home/WorkerManager.h"
#include "game/scenes/HutPayButton.h"
#include "game/scenes/WorkerWorldSettings.h"

namespace {

eng::GameObject* OnCanvas(const char* prefab, std::string name, eng::GameObject& canvas) {
    eng::GameObject* object = eng::Instantiate(prefab, &canvas.transform());
    if (object) object->SetName(std::move(name));
    return object;
}

void TuneCrew(eng::Scene& scene, const WorkerWorldSettings& settings) {
    WorkerManager* crew = nullptr;
    for (eng::GameObject* root : scene.GetRootGameObjects())
        if (!crew) crew = root->GetComponent<WorkerManager>();
    if (!crew) {
        eng::Log::Error("Helpers: the world has no worker manager");
        return;
    }
    crew->workerPrefab = "Worker";
    crew->rootWorker = &scene.Create("Workers");
    crew->durationWorker = settings.durationWorker;
    crew->cooldownWorker = settings.cooldownWorker;
    crew->speedWorker = settings.speedWorker;
    crew->offsetPosition = {settings.offsetX, 0, settings.offsetZ};
}

void PlaceHut(eng::Scene& scene, const HutSite& site, eng::GameObject& canvas) {
    eng::GameObject* object =
        eng::Instantiate("Worker Hut", eng::Vector3(site.x, 0, site.z), eng::Euler(0, site.facing, 0));
    auto* hut = object ? object->GetComponent<Nimbrel::WorkerBuilding>() : nullptr;
    if (!hut) return;
    object->SetName("Hut " + site.NameWorker);
    hut->NameWorker = site.NameWorker;
    hut->workerPrefab = "Hired Worker " + site.material;
    if (!eng::Prefabs::Has(hut->workerPrefab))
        eng::Log::Error("Hut '" + site.NameWorker + "': no worker gathers '" + site.material + "'");
    hut->BuyWorkerPanel = OnCanvas("Hire Dialog", "HireWorker " + site.NameWorker, canvas);
    hut->UnlockPanel = OnCanvas("Unlock Panel", "UnlockWorker " + site.NameWorker, canvas);
    const eng::Ref<Nimbrel::WorkerBuilding> self(hut);
    if (hut->UnlockPanel)
        if (eng::Transform* close = hut->UnlockPanel->transform().Find("Close"))
            close->gameObject().GetComponent<eng::Button>()->onClick.AddListener([self] {
                if (self) self->ShowUnlockPanel(false);
            });

    auto* lock = object->GetComponentInChildren<Nimbrel::LockedWorker>();
    if (!lock) return;
    lock->unlockLevel = site.unlockLevel;
    lock->unlockCost = site.unlockCost;
    lock->workerType = static_cast<Nimbrel::WorkerType>(site.workerType);
    eng::GameObject* pay = OnCanvas("Hut Pay Button", "PayWorker " + site.NameWorker, canvas);
    if (!pay) return;
    pay->GetComponent<eng::Button>()->onClick.AddListener([lock = eng::Ref<Nimbrel::LockedWorker>(lock)] {
        if (lock) lock->PayWorker();
    });
    auto& shows = scene.Create("PayWorker " + site.NameWorker).AddComponent<HutPayButton>();
    shows.lock = lock;
    shows.button = pay;
}

}  // namespace

void HelperWorld::Place(eng::Scene& scene, int world, eng::GameObject& canvas) {
    const auto settings =
        eng::Resources::Load<WorkerWorldSettings>("Workers/Gameplay " + std::to_string(world));
    if (settings) {
        TuneCrew(scene, *settings);
        for (const HutSite& site : settings->huts) PlaceHut(scene, site, canvas);
    }
    auto& soldiers = scene.Create("SoldierManager").AddComponent<SoldierManager>();
    soldiers.soldierPrefab = "Soldier";
    soldiers.rootSoldier = &scene.Create("Soldiers");
}
