#include "game/home/MaterialScript/ForgeMechanic.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/combat/RES.h"
#include "game/config/MeshLooks.h"
#include "game/core/DATA.h"
#include "game/core/Saturated.h"
#include "game/core/UIMaterialManager.h"
#include "game/home/BaseCampManager.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/OlahBahanManager.h"

namespace {

constexpr eng::Color kFullColor{1, 0, 0, 1};
constexpr eng::Color kFreeColor{0, 1, 0, 1};

template <class T>
T* ChildComponent(const eng::Transform& parent, std::string_view path) {
    eng::Transform* child = parent.Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

void Redraw(const Storage& entry) {
    if (UIMaterialManager::instance) UIMaterialManager::instance->UpdateUIMaterial(entry);
}

// Puts units back into the base camp's stock, as a new entry when the old one has gone.
void ReturnToStock(const std::string& name, int amount) {
    auto& stock = DATA::d->playerData.storagesBaseCamp;
    auto entry = std::ranges::find(stock, name, &Storage::materialSO);
    if (entry == stock.end())
        stock.push_back({name, amount, false});
    else
        entry->amount = AddSaturated(entry->amount, amount);
}

}  // namespace

void ForgeMechanic::Start() {
    playerData = RES::PlayerData();
    if (!slider) slider = ChildComponent<eng::Slider>(transform(), "Slider");
    if (slider) slider->SetValue(0);
    if (!icon) icon = ChildComponent<eng::Image>(transform(), "Icon/Icon");
    if (OlahBahanManager* manager = OlahBahanManager::Instance.get()) {
        asapParticle = manager->asapParticle;
        groupNeedWood = manager->groupNeedWood;
        groupCapacityHasilOlah = manager->groupCapacityHasilOlah;
    }
    if (CheckPengolahan()) {
        timer = 0;
        onOlah = true;
    }
}

void ForgeMechanic::Update() {
    if (onOlah) {
        SetStatus(kProcessing);
        const float duration = JobDuration();
        timer += eng::Time::deltaTime;
        if (slider) {
            slider->SetMaxValue(duration);
            slider->SetValue(timer);
        }
        if (timer >= duration) {
            onOlah = false;
            timer = 0;
            if (slider) slider->SetValue(0);
            OlahMaterial();
        }
        return;
    }
    timerCheckPengolahan += eng::Time::deltaTime;
    if (timerCheckPengolahan <= kCheckInterval) return;
    timerCheckPengolahan = 0;
    SetStatus(kIdle);
    if (CheckPengolahan()) {
        timer = 0;
        onOlah = true;
    } else {
        onWorking = false;
    }
}

bool ForgeMechanic::CheckPengolahan() {
    if (!DATA::d) return false;
    DATA& data = *DATA::d;
    PlayerData& record = data.playerData;
    const Storage* wood = data.FindStorageOnBaseCamp("Wood");
    Storage* job = data.MaterialNeedToForgeFirst();
    if (record.currentHasilOlah >= record.capacityHasilOlah) {
        ShowSliderFull(true);
        return false;
    }
    ShowSliderFull(false);
    if (!job) return false;

    const auto material = job->GetMaterial();
    if (!material || !material->hasilOlah) return false;
    const bool ok = job->amount >= material->requiredmentOlah && !material->isBahanBakar;
    const int woodPerJob = 2 * material->woodNeeded;
    const bool enoughWood = wood && wood->amount >= woodPerJob;
    ShowNeedWood(!enoughWood);
    if (!(ok && enoughWood)) {
        onWorking = false;
        return false;
    }

    record.currentHasilOlah += 1;
    onWorking = true;
    currentOlah = {job->materialSO, material->requiredmentOlah, false};
    job->amount -= material->requiredmentOlah;
    const Storage taken = *job;
    auto& stock = record.storagesBaseCamp;
    if (job->amount <= 0) stock.erase(stock.begin() + (job - stock.data()));
    Redraw(taken);
    if (icon) icon->sprite = material->hasilOlah->iconOnForge;
    // The wood entry stays in the stock even when it reaches 0.
    if (Storage* fuel = data.FindStorageOnBaseCamp("Wood")) {
        fuel->amount -= woodPerJob;
        Redraw(*fuel);
    }
    return true;
}

void ForgeMechanic::OlahMaterial() {
    const auto product = Product();
    if (!product) {
        eng::Log::Error("Forge: no product for '" + currentOlah.materialSO + "'");
        return;
    }
    const OlahBahanManager* manager = OlahBahanManager::Instance.get();
    const eng::Vector3 spot = manager ? manager->GetRandomPositionInCylinder() : eng::Vector3(0);
    eng::GameObject* copy = eng::Instantiate(product->GetPrefab(), spot);
    if (!copy) {
        eng::Log::Error("Forge: no template for '" + product->nama + "'");
        return;
    }
    if (auto* renderer = copy->GetComponentInChildren<eng::MeshRenderer>())
        MeshLooks::Apply(*renderer, product->meshDrop);
    eng::Tween::Scale(copy->transform(), 1.0f, 0.5f);
    eng::Tween::PunchScale(copy->transform(), eng::Vector3(0.2f), 0.5f, 6, 1);
    if (auto* item = copy->GetComponent<HasilOlah>()) item->hasilOlah = {product->nama, 1, true};
    if (BaseCampManager::Instance) BaseCampManager::Instance->AnimateBase();
}

void ForgeMechanic::CancelJob() {
    if (!onOlah || !DATA::d) return;
    onOlah = false;
    onWorking = false;
    timer = 0;
    DATA::d->playerData.currentHasilOlah -= 1;
    ReturnToStock(currentOlah.materialSO, currentOlah.amount);
    Redraw(currentOlah);
    if (const auto material = currentOlah.GetMaterial(); material && material->woodNeeded > 0) {
        ReturnToStock("Wood", 2 * material->woodNeeded);
        Redraw({"Wood", 0, false});
    }
}

float ForgeMechanic::JobDuration() const {
    const auto product = Product();
    const float forgeTime = playerData ? playerData->forgeTime : 0;
    return (product ? product->timerOlah : 0) - forgeTime + additionalTimer;
}

std::shared_ptr<MaterialSO> ForgeMechanic::Product() const {
    const auto material = currentOlah.GetMaterial();
    return material ? material->hasilOlah : nullptr;
}

void ForgeMechanic::ShowSliderFull(bool full) {
    if (slider) {
        if (full) {
            slider->SetMaxValue(1);
            slider->SetValue(1);
        }
        if (auto* fill = ChildComponent<eng::Image>(slider->transform(), "Fill Area/Fill"))
            fill->color = full ? kFullColor : kFreeColor;
    }
    if (eng::Transform* max = transform().Find("txtMax")) max->gameObject().SetActive(full);
}

void ForgeMechanic::ShowNeedWood(bool needWood) {
    if (!groupNeedWood || groupNeedWood->activeSelf() == needWood) return;
    groupNeedWood->SetActive(needWood);
    if (groupCapacityHasilOlah) groupCapacityHasilOlah->SetActive(!needWood);
}

void ForgeMechanic::SetStatus(const char* status) {
    if (statusText && statusText->text != status) statusText->text = status;
}
