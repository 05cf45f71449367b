#include "game/home/DroppedBag.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/config/MaterialSO.h"
#include "game/core/SFXManager.h"
#include "game/home/BagSystem.h"

void DroppedBag::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    BagSystem* carried = other.gameObject().GetComponentInParent<BagSystem>();
    if (!carried) carried = BagSystem::Instance.get();
    if (!carried) return;

    bool tookAny = false;
    for (Storage& entry : storages) {
        auto material = entry.GetMaterial();
        if (!material) {
            eng::Log::Warning("Dropped bag: no material \"" + entry.materialSO + "\"");
            entry.amount = 0;
            continue;
        }
        int room = std::max(carried->GetMaxBag() - carried->GetAmountAllItem(), 0);
        int taken = std::min(entry.amount, room);
        if (taken <= 0) continue;
        carried->AddBag(taken, *material);
        entry.amount -= taken;
        tookAny = true;
    }
    std::erase_if(storages, [](const Storage& entry) { return entry.amount <= 0; });

    if (tookAny) {
        eng::Log::Info("Get Bag!");
        SFXManager::PlayIfAny("EquipRelic");
    }
    if (storages.empty())
        Destroy(gameObject());
    else
        carried->ShowBagFull();
}
