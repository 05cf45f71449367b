#pragma once
#include <memory>

#include "engine/assets/GameObjectList.h"
#include "engine/assets/Resources.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/config/PlayerSO.h"

// The shared configuration assets, loaded by path on every call (the asset system shares them).
struct RES {
    static std::shared_ptr<PlayerSO> PlayerData() {
        return eng::Resources::Load<PlayerSO>("Manager/PlayerData");
    }
    static std::shared_ptr<TolvaneEngine::InputChannel> InputChannel() {
        return eng::Resources::Load<TolvaneEngine::InputChannel>("Manager/Input Channel");
    }
    // Live enemies, goblins and material nodes: each adds itself and removes itself when gone.
    static std::shared_ptr<eng::GameObjectList> EnemyList() {
        return eng::Resources::Load<eng::GameObjectList>("Manager/Enemies");
    }
};
