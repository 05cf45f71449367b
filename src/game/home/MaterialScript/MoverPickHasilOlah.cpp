#include "game/home/MaterialScript/MoverPickHasilOlah.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/core/Saturated.h"
#include "game/home/RequestManager.h"

namespace {

// The lifetime counter each product raises, by the raw material it is made from.
constexpr std::array<std::pair<std::string_view, int LifetimeStats::*>, 8> kProduceCounters{{
    {"Brick", &LifetimeStats::produceStoneCount},
    {"Copper Ingot", &LifetimeStats::produceCopperCount},
    {"Iron Ingot", &LifetimeStats::produceIronCount},
    {"Gold Nugget", &LifetimeStats::produceGoldCount},
    {"Titanium Ingot", &LifetimeStats::produceTitaniumCount},
    {"Cut Diamond", &LifetimeStats::produceDiamondCount},
    {"Coral Block", &LifetimeStats::produceCoralCount},
    {"Obsidian Block", &LifetimeStats::produceObsidianCount},
}};

void CountProduce(LifetimeStats& stats, std::string_view product) {
    const auto counter =
        std::ranges::find(kProduceCounters, product, &decltype(kProduceCounters)::value_type::first);
    if (counter == kProduceCounters.end()) return;
    int& produced = stats.*(counter->second);
    produced = AddSaturated(produced, 1);
}

}  // namespace

void MoverPickHasilOlah::Start() {
    StartTask(Credit());
}

eng::Task MoverPickHasilOlah::Credit() {
    co_await eng::Delay(static_cast<int>(delay * 1000));
    eng::Tween::PunchScale(transform(), eng::Vector3(0.2f), 0.2f, 6, 1).SetUpdate(true);
    co_await eng::Delay(200);
    eng::Tween::Scale(transform(), 0.0f, 0.2f).SetUpdate(true);
    co_await eng::Delay(220);
    if (DATA::d) {
        CountProduce(DATA::d->playerData.lifetimeStats, hasilOlah.materialSO);
        if (const auto product = hasilOlah.GetMaterial())
            DATA::d->AddHasilOlah(*product);
        else
            eng::Log::Error("Product: no definition for '" + hasilOlah.materialSO + "'");
    }
    if (RequestManager::instance) RequestManager::instance->Init(false);
    eng::Object::Destroy(gameObject(), 1);
}
