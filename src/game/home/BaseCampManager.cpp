#include "game/home/BaseCampManager.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/assets/Prefabs.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/FloatingText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "game/combat/BaseCampRadius.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/core/UIMaterialManager.h"
#include "game/home/BagSystem.h"
#include "game/home/MaterialScript/OlahBahanManager.h"
#include "game/home/MaterialThrow.h"
#include "game/home/WorkerManager.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

using UpgradeType = BaseCampUpgrade::UpgradeType;

constexpr float kTweenSeconds = 0.2f;
constexpr int kPutSoundDelayMs = 200;
constexpr int kLevelUpDelayMs = 200;
constexpr int kGroundGrowDelayMs = 750;
constexpr int kLevelsPerWorld = 9;
constexpr float kSafeZonePerScale = 3;

void SetText(eng::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

void Play(const eng::Ref<eng::ParticleSystem>& particle) {
    if (particle) particle->Play();
}

// The value in its shortest form: 1 is "1", 0.5 is "0.5".
std::string Shortest(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

void BaseCampManager::Awake() {
    if (Instance && Instance.get() != this) {
        Destroy(this);
        return;
    }
    Instance = this;
    BaseCampRadius::provider = [] {
        return Instance ? Instance->GetMaxRadiusPlayer() : BaseCampRadius::sceneValue;
    };
}

void BaseCampManager::Start() {
    if (DATA::d) DATA::d->CalculateNextExp();
    timer = timerMax;
    if (!cylinderGround || !cylinderGround->GetComponent<eng::MeshRenderer>()) {
        eng::Log::Error("The cylinderTransform must have a MeshRenderer component.");
        return;
    }
    SetAreaBase();
    SetRadiusAndLoadingBarBase();
}

void BaseCampManager::Update() {
    if (!isOnRangeToDrop) return;
    timer -= eng::Time::deltaTime;
    if (timer > 0 || !BagSystem::Instance || BagSystem::Instance->storages.empty()) return;
    StartTask(DropMaterialToBase(0, 1));
    timer = timerMax;
}

float BaseCampManager::GetMaxRadiusPlayer() const {
    return cylinderGround ? cylinderGround->transform().localScale().x * kSafeZonePerScale : 0;
}

BuffWorker BaseCampManager::GetBuffWorker() const {
    float workers = 0;
    BuffWorker buff;
    if (!baseCampUpgradeSO || !DATA::d) return buff;
    const auto& upgrades = baseCampUpgradeSO->baseCampUpgrade;
    const auto reached = std::clamp<std::ptrdiff_t>(DATA::d->playerData.levelBaseCamp, 0,
                                                    static_cast<std::ptrdiff_t>(upgrades.size()));
    for (const BaseCampUpgrade& upgrade : std::span(upgrades).first(static_cast<size_t>(reached))) {
        switch (upgrade.upgradeType) {
            case UpgradeType::AddWorker:
                workers += upgrade.value;
                break;
            case UpgradeType::DecreaseCDWorker:
                buff.valueDescreaseCDWorker += upgrade.value;
                break;
            case UpgradeType::IncreaseDurationWorker:
                buff.valueIncreaseDurationWorker += upgrade.value;
                break;
            case UpgradeType::IncreaseSpeedWorker:
                buff.valueIncreaseSpeedWorker += upgrade.value;
                break;
            default:
                break;
        }
    }
    buff.valueWorker = static_cast<int>(workers);
    return buff;
}

eng::Task BaseCampManager::DropMaterialToBase(int index, int amount) {
    BagSystem* bag = BagSystem::Instance.get();
    if (!bag || index < 0 || index >= static_cast<int>(bag->storages.size())) co_return;
    auto at = bag->storages.begin() + index;
    at->amount -= amount;
    const Storage entry = *at;
    if (entry.amount <= 0) bag->storages.erase(at);
    bag->UpdateText();

    const auto material = entry.GetMaterial();
    if (!material) {
        eng::Log::Error("No material definition for \"" + entry.materialSO + "\"");
        co_return;
    }
    if (pointMaterialToBasePlayer && baseCamp) {
        const eng::Vector3 start = pointMaterialToBasePlayer->transform().position();
        const eng::Vector3 target = baseCamp->transform().position();
        MaterialThrow::Throw(*material, start, target, arcHeight);
    }

    if (DATA::d) DATA::d->AddToBaseCamp(entry);
    if (UIMaterialManager::instance) UIMaterialManager::instance->UpdateUIMaterial(entry);
    co_await eng::Delay(kPutSoundDelayMs);
    PlayPutSFX();
}

std::optional<int> BaseCampManager::CampScalingIndex() const {
    if (!DATA::d) return std::nullopt;
    if (!baseCampScalingSO || baseCampScalingSO->campScaling.empty()) {
        eng::Log::Error("The base camp has no ground-disc scaling");
        return std::nullopt;
    }
    const PlayerData& record = DATA::d->playerData;
    const int world = std::max(record.playerWorld, 1);
    const int index = record.level - 1 - kLevelsPerWorld * (world - 1);
    return std::clamp(index, 0, static_cast<int>(baseCampScalingSO->campScaling.size()) - 1);
}

void BaseCampManager::SetAreaBase() {
    if (!cylinderGround) return;
    const std::optional<int> index = CampScalingIndex();
    if (!index) return;
    const float s = baseCampScalingSO->campScaling[*index];
    eng::Tween::Scale(cylinderGround->transform(), eng::Vector3(s, 1, s), kTweenSeconds).SetUpdate(true);
}

void BaseCampManager::SetAreaBaseInstance() {
    if (!cylinderGround) return;
    const std::optional<int> index = CampScalingIndex();
    if (!index) return;
    const float s = baseCampScalingSO->campScaling[*index];
    eng::Tweens::Kill(cylinderGround->transform());
    cylinderGround->transform().SetLocalScale({s, 1, s});
}

void BaseCampManager::SetRadiusAndLoadingBarBase() {
    const BaseCampUpgrade* look = CurrentLevel();
    if (!look || !baseCamp) return;
    if (eng::Transform* camp = baseCamp->transform().Find("Camp"))
        if (auto* building = camp->gameObject().GetComponentInChildren<eng::MeshRenderer>(true))
            building->mesh = look->mesh;
    if (auto* zone = baseCamp->GetComponent<eng::CapsuleCollider>())
        zone->radius = look->scalingRadiusOpenUpgrade;
    if (loadingBar)
        eng::Tween::Scale(loadingBar->transform(), look->scalingLoadingBar, kTweenSeconds).SetUpdate(true);
}

void BaseCampManager::LevelUpPlayerPub() {
    StartTask(LevelUpPlayer());
}

eng::Task BaseCampManager::LevelUpPlayer() {
    Play(lvlUpParticle);
    Play(lvlUpParticleGround);
    co_await eng::Delay(kGroundGrowDelayMs);
    SetAreaBase();
}

void BaseCampManager::LevelUpForge() {
    if (baseCamp) {
        const eng::Vector3 at = baseCamp->transform().position();
        if (eng::GameObject* text = eng::Instantiate(lvlUpText, {at.x, 2, at.z - 2}))
            if (auto* label = text->GetComponent<eng::FloatingText>()) label->text = "LEVEL UP!";
    }
    Play(lvlUpParticle);
    Play(lvlUpParticleGround);
    Play(smokeParticle);
    SetRadiusAndLoadingBarBase();
}

void BaseCampManager::AnimateBaseCamp() {
    if (!baseCamp) return;
    eng::Transform* camp = baseCamp->transform().Find("Camp");
    if (!camp) return;
    // A shake still running would end on its own scale; start each one from rest.
    eng::Tweens::Kill(*camp);
    camp->SetLocalScale(eng::Vector3(1));
    eng::Tween::ShakeScale(*camp, 0.5f, {0.2f, 0.3f, 0.2f}, 10, 90, true, eng::ShakeRandomness::Harmonic)
        .SetUpdate(true)
        .OnComplete([camp = eng::Ref<eng::GameObject>(camp->gameObject())] {
            if (camp) camp->transform().SetLocalScale(eng::Vector3(1));
        });
}

void BaseCampManager::PanelBaseCamp(bool showIt) {
    SFXManager::PlayIfAny("Click");
    if (!panelBaseCamp) return;
    eng::Tween::Fade(*panelBaseCamp, showIt ? 1.0f : 0.0f, kTweenSeconds).SetUpdate(true);
    panelBaseCamp->blocksRaycasts = showIt;
    panelBaseCamp->interactable = showIt;
    if (showIt) {
        SetupUIBaseCamp();
        TutorialFerrowind::Raise(12);
    } else if (DATA::d && DATA::d->playerData.tutorialStage > 11) {
        TutorialFerrowind::Raise(13);
        if (TutorialFerrowind::Instance) TutorialFerrowind::Instance->onTutorial = false;
    }
}

void BaseCampManager::SetupUIBaseCamp() {
    if (!baseCampUpgradeSO || baseCampUpgradeSO->baseCampUpgrade.empty() || !DATA::d) {
        eng::Log::Error("The base camp has no upgrade list");
        return;
    }
    const auto& upgrades = baseCampUpgradeSO->baseCampUpgrade;
    const PlayerData& record = DATA::d->playerData;
    const int last = static_cast<int>(upgrades.size()) - 1;
    const bool exhausted = record.levelBaseCamp > last;
    if (exhausted && btnMaxUpgrade) btnMaxUpgrade->SetActive(true);
    const int i = std::clamp(record.levelBaseCamp, 0, last);
    const BaseCampUpgrade& u = upgrades[static_cast<size_t>(i)];
    const int c = record.capacityHasilOlah;

    if (iconBase) iconBase->sprite = u.icon;
    SetText(txtLevelBaseCamp.get(), "Level " + std::to_string(i));
    SetText(PanelChildren::Component<eng::Text>(contentCapacity.get(), "txtValue"),
            std::to_string(c) + " > <color=green>" + std::to_string(u.maxHasilOlah - c) + "</color>");
    ShowUpgradeEffect(u);

    if (!btnUpgrade) return;
    btnUpgrade->onClick.RemoveAllListeners();
    const bool affordable = record.currency.coin >= u.price;
    const std::string price = std::to_string(u.price);
    SetText(PanelChildren::Component<eng::Text>(btnUpgrade->gameObject(), "txtPrice"),
            affordable ? price : "<color=red>" + price + "</color>");
    if (!affordable || exhausted) return;
    // The list is held so the entry outlives a catalogue swap; the purchase re-checks the offer.
    btnUpgrade->onClick.AddListener([camp = eng::Ref<BaseCampManager>(this), list = baseCampUpgradeSO, i] {
        if (camp) camp->StartTask(camp->UpgradeBaseCamp(list->baseCampUpgrade[static_cast<size_t>(i)]));
    });
}

void BaseCampManager::ShowUpgradeEffect(const BaseCampUpgrade& upgrade) {
    eng::Text* text = PanelChildren::Component<eng::Text>(contentAddQueue.get(), "txtValue");
    eng::Image* image = PanelChildren::Component<eng::Image>(contentAddQueue.get(), "Image");
    const std::string v = Shortest(upgrade.value);
    auto show = [&](std::string line, const std::string* icon) {
        SetText(text, std::move(line));
        if (image && icon) image->sprite = *icon;
    };
    switch (upgrade.upgradeType) {
        case UpgradeType::AddWorker:
            show("+" + v + " Worker", &iconAddWorker);
            break;
        case UpgradeType::AddQueueForge:
            show("Add +" + v + " Queue Forge", nullptr);
            break;
        case UpgradeType::DecreaseCDWorker:
            show("-" + v + "s Cooldown Worker", &iconDecreaseWorker);
            break;
        case UpgradeType::IncreaseDurationWorker:
            show("+" + v + "s Duration Worker", &iconIncreaseDurationWorker);
            break;
        case UpgradeType::IncreaseSpeedWorker:
            show("+" + v + " Speed Worker", &iconIncreaseSpeedWorker);
            break;
        case UpgradeType::IncreaseMaxHasilOlah:
            break;
    }
}

eng::Task BaseCampManager::UpgradeBaseCamp(const BaseCampUpgrade& upgrade) {
    if (!DATA::d) co_return;
    PlayerData& record = DATA::d->playerData;
    // The panel may show an older state than the purse and the camp: check both again.
    if (&upgrade != OfferedUpgrade()) {
        eng::Log::Warning("Base camp upgrade is no longer on offer");
        co_return;
    }
    if (record.currency.coin < upgrade.price) {
        eng::Log::Warning("Not enough coins for the base camp upgrade: " +
                          std::to_string(record.currency.coin) + " of " + std::to_string(upgrade.price));
        SetupUIBaseCamp();
        co_return;
    }
    if (btnUpgrade) btnUpgrade->onClick.RemoveAllListeners();

    SFXManager::PlayIfAny("Unlocked");
    record.ModifyCoin(-upgrade.price);
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
    record.capacityHasilOlah = upgrade.maxHasilOlah;
    record.levelBaseCamp += 1;
    switch (upgrade.upgradeType) {
        case UpgradeType::AddQueueForge:
            record.forgeMultiplier += 1;
            if (OlahBahanManager::Instance) OlahBahanManager::Instance->Init();
            break;
        case UpgradeType::AddWorker:
        case UpgradeType::DecreaseCDWorker:
        case UpgradeType::IncreaseDurationWorker:
        case UpgradeType::IncreaseSpeedWorker:
            if (WorkerManager::instance) WorkerManager::instance->SetTimer();
            break;
        case UpgradeType::IncreaseMaxHasilOlah:
            break;
    }
    DATA::d->SaveData();
    PanelBaseCamp(false);

    co_await eng::Delay(kLevelUpDelayMs);
    LevelUpForge();
}

void BaseCampManager::PlayPutSFX() {
    if (SFXManager::s && PutSfx) SFXManager::s->PlaySFX(PutSfx);
}

void BaseCampManager::PlayPickSfx() {
    if (SFXManager::s && PickSfx) SFXManager::s->PlaySFX(PickSfx);
}

const BaseCampUpgrade* BaseCampManager::CurrentLevel() const {
    if (!baseCampUpgradeSO || baseCampUpgradeSO->baseCampUpgrade.empty() || !DATA::d) return nullptr;
    const auto& upgrades = baseCampUpgradeSO->baseCampUpgrade;
    const int index =
        std::clamp(DATA::d->playerData.levelBaseCamp - 1, 0, static_cast<int>(upgrades.size()) - 1);
    return &upgrades[static_cast<size_t>(index)];
}

const BaseCampUpgrade* BaseCampManager::OfferedUpgrade() const {
    if (!baseCampUpgradeSO || !DATA::d) return nullptr;
    const auto& upgrades = baseCampUpgradeSO->baseCampUpgrade;
    const int level = DATA::d->playerData.levelBaseCamp;
    if (level < 0 || level >= static_cast<int>(upgrades.size())) return nullptr;
    return &upgrades[static_cast<size_t>(level)];
}
