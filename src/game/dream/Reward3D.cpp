/*
 * Pays out one dream-level pickup. On enable, the kind held in the record selects the icon to show
 * and the skill to load, while a boss drop shows the darkness icon. Each frame Update steps the
 * pickup ring, and once that reports true Open hands a currency, healing or a set of skill cards
 * to its owner. Whatever the kind, Open finishes by reloading the stats and destroying the pickup.
 */
#include "game/dream/Reward3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/dream/LevelManager.h"
#include "game/dream/OfferTable.h"
#include "game/dream/PickupRing.h"
#include "game/dream/RewardManager.h"

namespace {

constexpr int kDarknessReward = 5;
constexpr float kGateRiseSeconds = 2;

RewardChosen Chosen() {
    return DATA::d ? DATA::d->playerData.rewardChosen : RewardChosen::none;
}

void GrantCurrency(std::string_view id, int amount, eng::GameObject& source) {
    SFXManager::PlayIfAny("TakeCurrency");
    if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->InitRewardCurrrency(id, amount, &source);
}

}  // namespace

void Reward3D::Awake() {
    list = this;
    player = eng::GameObject::FindWithTag("Player");
}

void Reward3D::OnEnable() {
    if (isDropBoss) {
        Activate3d("Darkness");
    } else {
        // The row can be null for a kind without an entry; the icon name is then empty, and the
        // skill loaded here is what Open tests before showing cards.
        const OfferTable::Row* row = OfferTable::ForKind(Chosen());
        Activate3d(row ? std::string(row->icon) : std::string());
        skill = OfferTable::LoadSkill(row);
    }
    OfferTable::Spin(gameObject());
}

void Reward3D::Activate3d(const std::string& icon) {
    OfferTable::Activate3d(gameObject(), icon);
}

void Reward3D::Update() {
    if (PickupRing::Step(gameObject(), player, groupLoading, cooldown, coolingDown, waitTime, radius)) Open();
}

void Reward3D::Open() {
    // The flag is set before anything is granted, so a repeated call cannot pay twice.
    if (opened) return;
    opened = true;
    if (!isDropBoss) switch (Chosen()) {
            case RewardChosen::darkness:
                GrantCurrency("darkness", kDarknessReward, gameObject());
                break;
            case RewardChosen::keys:
                GrantCurrency("keys", 1, gameObject());
                break;
            case RewardChosen::goldSoul:
                GrantCurrency("goldSoul", 1, gameObject());
                break;
            case RewardChosen::heart:
                if (eng::GameObject* hero = eng::GameObject::FindWithTag("Player"))
                    if (auto* health = hero->GetComponent<HealthSystem>()) health->RestoreHealth();
                break;
            case RewardChosen::none:
                eng::Log::Info("Reward3D: no reward kind chosen; nothing to grant");
                break;
            default:
                // A skill kind opens the cards only with its definition.
                if (skill && Nimbrel::RewardManager::instance)
                    Nimbrel::RewardManager::instance->InitRewardSkill(skill);
                else
                    eng::Log::Warning("Reward3D: no skill definition for the chosen kind");
                break;
        }
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    // With no level manager, or a map count of 0, the gates stay where they are.
    if (level && level->currentMapCount != 0)
        for (eng::GameObject* gate : eng::GameObject::FindGameObjectsWithTag("ExitGate"))
            eng::Tween::LocalMoveY(gate->transform(), 0, kGateRiseSeconds);
    RES::PlayerData()->LoadStats();
    Destroy(gameObject());
}
