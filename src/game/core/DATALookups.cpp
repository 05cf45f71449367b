#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/core/DATA.h"
#include "game/core/Saturated.h"
#include "game/home/BagSystem.h"
#include "game/home/RequestManager.h"

namespace {

template <class Entry, class Match>
Entry* First(std::vector<Entry>& list, Match match) {
    auto it = std::ranges::find_if(list, match);
    return it == list.end() ? nullptr : &*it;
}

template <class Entry>
Entry* ById(std::vector<Entry>& list, std::string_view id) {
    return First(list, [id](const Entry& e) { return e.ID == id; });
}

// The open requests the forge plans for: those the request board shows, or without a board every
// request of the record.
std::vector<const RequestData*> PlannedRequests(const std::vector<RequestData>& open) {
    std::vector<const RequestData*> planned;
    const RequestManager* board = RequestManager::instance.get();
    for (const RequestData& request : open)
        if (!board || board->Shows(request)) planned.push_back(&request);
    return planned;
}

// The definition's `nama`, or nothing when the entry's definition does not load.
bool DefinitionNamed(const Storage& entry, std::string_view name) {
    auto definition = entry.GetMaterial();
    return definition && definition->nama == name;
}

}  // namespace

MyAchivement* DATA::FindMyAchivement(std::string_view ID) {
    return ById(playerData.myAchivement, ID);
}
MyShop* DATA::FindMyShop(std::string_view ID) {
    return ById(playerData.myShop, ID);
}
MyWeapon* DATA::FindMyWeapon(std::string_view ID) {
    return ById(playerData.myWeapons, ID);
}
MyRelic* DATA::FindMyRelic(std::string_view ID) {
    return ById(playerData.myRelic, ID);
}
MySkill* DATA::FindMySkill(std::string_view ID) {
    return ById(playerData.mySkills, ID);
}

MyWeapon* DATA::FindActiveWeapon() {
    return First(playerData.myWeapons, [](const MyWeapon& w) { return w.isEquip; });
}

Storage* DATA::FindStorage(const MaterialSO& material) {
    return BagSystem::Instance ? BagSystem::Instance->FindStorage(material) : nullptr;
}

Storage* DATA::FindStorageOnBaseCamp(const MaterialSO& material) {
    return FindStorageOnBaseCamp(material.nama);
}

Storage* DATA::FindStorageOnBaseCamp(std::string_view name) {
    return First(playerData.storagesBaseCamp, [name](const Storage& s) { return DefinitionNamed(s, name); });
}

Storage* DATA::FindStorageAccordingHasilOlah(const Storage& item) {
    auto product = item.GetMaterial();
    if (!product) return nullptr;
    return First(playerData.storagesBaseCamp, [&](const Storage& s) {
        auto definition = s.GetMaterial();
        return definition && definition->hasilOlah == product;
    });
}

Storage* DATA::FindHasilOlah(std::string_view name) {
    return First(playerData.hasilOlah, [name](const Storage& s) { return DefinitionNamed(s, name); });
}

Storage* DATA::FindHasilOlahName(std::string_view name) {
    return First(playerData.hasilOlah, [name](const Storage& s) { return s.materialSO == name; });
}

ProgressionStatus* DATA::FindProgressionPlayer(int nomerUrut) {
    return First(playerData.progression.list,
                 [nomerUrut](const ProgressionStatus& p) { return p.nomerUrut == nomerUrut; });
}

std::shared_ptr<MaterialSO> DATA::FindMaterialAccordingHasilOlah(const Storage& product) {
    for (const auto& material : eng::Resources::LoadAll<MaterialSO>("Material")) {
        if (!material->hasilOlah) continue;
        eng::Log::Info("item : " + material->nama + " hasil olah : " + product.materialSO);
        if (material->hasilOlah->name == product.materialSO) return material;
    }
    return nullptr;
}

const SkillOption* DATA::FindSkillOption(std::string_view ID, const std::vector<SkillOption>& options) {
    auto it = std::ranges::find_if(options, [ID](const SkillOption& o) { return o.nama == ID; });
    return it == options.end() ? nullptr : &*it;
}

// A saved pickaxe the catalogue lacks stays equipped in the record but is not played: the first
// equipped one the catalogue has is in hand, else the starting tool, with its power.
std::shared_ptr<WeaponSO> DATA::FindActiveWeaponSO() {
    const MyWeapon* unknown = nullptr;
    for (const MyWeapon& weapon : playerData.myWeapons) {
        if (!weapon.isEquip) continue;
        if (auto pickaxe = eng::Resources::Load<WeaponSO>("Pickaxe/" + weapon.ID)) return pickaxe;
        if (!unknown) unknown = &weapon;
    }
    if (!unknown) return nullptr;
    if (unknownPickaxeReported != unknown->ID) {
        eng::Log::Warning("No pickaxe '" + unknown->ID + "': the mining tool stays in hand");
        unknownPickaxeReported = unknown->ID;
    }
    return eng::Resources::Load<WeaponSO>(kMiningToolPath);
}

std::shared_ptr<WeaponSO> DATA::GetWeaponSOAccordingMaterialLevel(int level) {
    for (auto& weapon : eng::Resources::LoadAll<WeaponSO>("Pickaxe"))
        if (weapon->miningPower == level) return weapon;
    return nullptr;
}

std::shared_ptr<WeaponSO> DATA::FindWeaponSOAccordingMiningPower(int power) {
    return GetWeaponSOAccordingMaterialLevel(power);
}

MyWeapon* DATA::FindMyWeaponAccordingMiningPower(int power) {
    auto weapon = FindWeaponSOAccordingMiningPower(power);
    return weapon ? FindMyWeapon(weapon->name) : nullptr;
}

Storage* DATA::AddToBaseCamp(const Storage& entry) {
    auto definition = entry.GetMaterial();
    // An entry whose definition is gone still stacks by its name instead of adding a row per unit.
    Storage* found = definition ? FindStorageOnBaseCamp(*definition)
                                : First(playerData.storagesBaseCamp,
                                        [&](const Storage& s) { return s.materialSO == entry.materialSO; });
    if (found) {
        found->amount = AddSaturated(found->amount, 1);
        return found;
    }
    playerData.storagesBaseCamp.push_back({entry.materialSO, 1, false});
    return nullptr;
}

void DATA::AddHasilOlah(const MaterialSO& product) {
    if (Storage* owned = FindHasilOlah(product.nama)) {
        owned->amount = AddSaturated(owned->amount, 1);
        return;
    }
    playerData.hasilOlah.push_back({product.nama, 1, true});
}

int DATA::retieveLevelInt(std::string_view sceneName) {
    if (sceneName.find('1') != std::string_view::npos) return 1;
    if (sceneName.find('2') != std::string_view::npos) return 2;
    return 3;
}

Storage* DATA::MaterialNeedToForgeFirst() {
    for (const RequestData* request : PlannedRequests(playerData.requestData)) {
        for (const Storage& item : request->modifiedRequestItems) {
            Storage* stock = FindStorageAccordingHasilOlah(item);
            if (!stock) continue;
            auto material = stock->GetMaterial();
            if (!material || stock->amount < material->requiredmentOlah || material->isBahanBakar) continue;
            Storage* owned = material->hasilOlah ? FindHasilOlah(material->hasilOlah->nama) : nullptr;
            if (!owned || owned->amount < item.amount) return stock;
        }
    }
    return nullptr;
}

const Storage* DATA::MaterialNeedToForgeForRespawnMaterial() {
    const Storage* chosen = nullptr;
    const std::vector<const RequestData*> planned = PlannedRequests(playerData.requestData);
    for (const RequestData* request : planned) {
        for (const Storage& item : request->modifiedRequestItems) {
            Storage* owned = FindHasilOlahName(item.materialSO);
            if (!owned) {
                chosen = &item;
            } else if (owned->amount < item.amount) {
                chosen = owned;
            }
            if (chosen) break;
        }
        if (chosen) break;
    }
    if (!chosen) {
        auto first = std::ranges::find_if(
            planned, [](const RequestData* r) { return !r->modifiedRequestItems.empty(); });
        // With no open request there is nothing to answer; callers skip the respawn choice.
        if (first == planned.end()) return nullptr;
        chosen = &(*first)->modifiedRequestItems.front();
    }
    eng::Log::Info("respawn ini : " + chosen->materialSO);
    return chosen;
}
