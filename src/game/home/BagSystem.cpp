#include "game/home/BagSystem.h"

#include <algorithm>
#include <numeric>
#include <string_view>
#include <utility>

#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/Saturated.h"
#include "game/home/DroppedBag.h"

namespace {

using GatherCount = std::pair<std::string_view, int LifetimeStats::*>;

// The lifetime counter a unit of the named material raises; meteorite has none.
int* GatherCounter(LifetimeStats& stats, std::string_view material) {
    static constexpr GatherCount kCounters[] = {
        {"Wood", &LifetimeStats::gatherWoodCount},         {"Stone", &LifetimeStats::gatherStoneCount},
        {"Copper", &LifetimeStats::gatherCopperCount},     {"Iron", &LifetimeStats::gatherIronCount},
        {"Gold", &LifetimeStats::gatherGoldCount},         {"Titanium", &LifetimeStats::gatherTitaniumCount},
        {"Diamond", &LifetimeStats::gatherDiamondCount},   {"Coral", &LifetimeStats::gatherCoralCount},
        {"Obsidian", &LifetimeStats::gatherObsidianCount},
    };
    auto it = std::ranges::find(kCounters, material, &GatherCount::first);
    return it == std::end(kCounters) ? nullptr : &(stats.*(it->second));
}

std::string Count(int carried, int capacity) {
    return std::to_string(carried) + "/" + std::to_string(capacity);
}

}  // namespace

void BagSystem::Awake() {
    Instance = this;
    playerData = RES::PlayerData();
}

void BagSystem::Start() {
    storages.clear();
    eng::GameObject& anchor = pointPositionNumber ? *pointPositionNumber : gameObject();
    eng::FloatingText& count = eng::FloatingText::Show(Count(GetAmountAllItem(), GetMaxBag()),
                                                       anchor.transform().position(), &anchor);
    count.lifetime = 0;
    numberStorage = count;
}

void BagSystem::OnDestroy() {
    if (numberStorage) Destroy(numberStorage->gameObject());
}

void BagSystem::AddBag(int amount, const MaterialSO& materialSO) {
    if (CheckBagFull(amount)) {
        ShowBagFull();
        return;
    }
    // A zero entry would still be unloaded as a unit by the base camp.
    if (amount <= 0) return;
    if (Storage* entry = FindStorage(materialSO))
        entry->amount = AddSaturated(entry->amount, amount);
    else
        storages.push_back({materialSO.nama, amount, false});
    if (DATA::d)
        if (int* counter = GatherCounter(DATA::d->playerData.lifetimeStats, materialSO.name))
            *counter = AddSaturated(*counter, amount);
    UpdateText();
}

bool BagSystem::CheckBagFull() const {
    return GetAmountAllItem() >= GetMaxBag();
}

bool BagSystem::CheckBagFull(int amount) const {
    return GetAmountAllItem() + amount > GetMaxBag();
}

int BagSystem::GetAmountAllItem() const {
    return std::accumulate(storages.begin(), storages.end(), 0,
                           [](int total, const Storage& entry) { return total + std::max(entry.amount, 0); });
}

int BagSystem::GetMaxBag() const {
    return playerData->capacityBag;
}

Storage* BagSystem::FindStorage(const MaterialSO& materialSO) {
    auto it = std::ranges::find(storages, materialSO.nama, &Storage::materialSO);
    return it == storages.end() ? nullptr : &*it;
}

void BagSystem::RemoveBag(const Storage& entry) {
    auto it = std::ranges::find(storages, entry);
    if (it != storages.end()) storages.erase(it);
}

void BagSystem::ClearBag() {
    storages.clear();
    UpdateText();
}

void BagSystem::UpdateText() {
    if (numberStorage) numberStorage->text = Count(GetAmountAllItem(), GetMaxBag());
}

void BagSystem::ShowBagFull() {
    if (numberStorage) numberStorage->text = "<color=red>" + Count(GetMaxBag(), GetMaxBag()) + "</color>";
}

void BagSystem::ThrowBag() {
    float r1 = eng::Random::Range(1.0f, 1.5f);
    float r2 = eng::Random::Range(1.0f, 1.5f);
    eng::Vector3 at = transform().position() + eng::Vector3(2 * r1, 0.5f, 2 * r2);
    eng::GameObject* thrown = eng::Instantiate(bag, at);
    if (!thrown) {
        eng::Log::Error("No bag prefab \"" + bag + "\": the bag stays carried");
        return;
    }
    thrown->AddComponent<DroppedBag>().storages = storages;
    ClearBag();
    eng::Log::Info("Bag Telah Di Summon!");
}
