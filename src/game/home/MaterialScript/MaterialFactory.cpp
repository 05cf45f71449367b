#include "game/home/MaterialScript/MaterialFactory.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/DATA.h"
#include "game/home/MaterialScript/IPickable.h"

eng::Transform* MaterialFactory::SummonMaterial(const std::shared_ptr<MaterialSO>& config) {
    if (!config) {
        eng::Log::Error("MaterialConfig is null");
        return nullptr;
    }
    if (config->prefab.empty()) {
        eng::Log::Error("Prefab is null");
        return nullptr;
    }
    const size_t world = std::min<size_t>(WorldIndex(), config->prefab.size() - 1);
    eng::GameObject* node = eng::Instantiate(config->prefab[world]);
    if (!node) return nullptr;
    if (auto* pickable = node->GetComponent<IPickable>()) pickable->Initialize(config);
    return &node->transform();
}

int MaterialFactory::WorldIndex() {
    return DATA::d ? std::max(0, DATA::d->playerData.playerWorld - 1) : 0;
}
