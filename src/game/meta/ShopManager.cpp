/*
 * Runs the talent shop: it gives each catalogue talent a saved record, builds one card per active
 * record and sells levels for coins. A press on a card leads to Upgrade, which changes the record,
 * reloads the player's stats, applies them to the live player and rebuilds the cards through Init.
 * The levels live in DATA and the cards are only a picture of them, so a changed level has to be
 * followed by a rebuild. The walk animation's speed is set separately, at the start and after a
 * move speed purchase.
 */
#include "game/meta/ShopManager.h"

#include <cmath>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/Notice.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/home/BagSystem.h"
#include "game/home/IEscortSoldiers.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/meta/DreamCurrency.h"

namespace {

using PanelChildren::SetShown;

constexpr float kFadeSeconds = 0.2f;
constexpr const char* kMoveSpeed = "Move Speed";
constexpr const char* kSpeedParameter = "speedMultiplier";

void SetText(eng::GameObject& parent, std::string_view path, const std::string& text) {
    if (auto* label = PanelChildren::Component<eng::Text>(parent, path)) label->text = text;
}

// Level 0 gives 1, the normal speed; a scaling of 0.05 at level 4 gives 1.2.
float AnimationFactor(const ShopData& talent, int level) {
    return talent.scalingPerLevel * static_cast<float>(level) + 1;
}

}  // namespace

// The cost grows by the factor kPriceGrowth per level, so at level 0 the price is costUpgrade
// itself. Results outside the int range are clamped before the cast, because converting such a
// float to int is undefined behaviour.
int ShopManager::Price(int costUpgrade, int level) {
    const float price = std::pow(kPriceGrowth, static_cast<float>(level)) * static_cast<float>(costUpgrade);
    // 2^31 is the first float past the int range; a NaN is no price anyone can pay.
    constexpr float kPastMax = 2147483648.0f;
    if (std::isnan(price) || price >= kPastMax) return std::numeric_limits<int>::max();
    // The comparison is strict because -2^31 itself still fits in an int.
    if (price < -kPastMax) return std::numeric_limits<int>::min();
    const float rounded = eng::Mathf::Round(price);
    return rounded >= kPastMax ? std::numeric_limits<int>::max() : static_cast<int>(rounded);
}

// Linear in the level: a base of 10 with a scaling of 0.5 shows 11.5 at level 3.
std::string ShopManager::ValueText(const ShopData& talent, int level) {
    return eng::Format(talent.baseValue + talent.scalingPerLevel * static_cast<float>(level), "0.##");
}

void ShopManager::Start() {
    if (!shopSOs) shopSOs = eng::Resources::Load<ShopSO>("Talent/Talent");
    WireMenuButton();
    // Has to come before Init, which builds no card for a talent without a saved record.
    InitMyShop();
    Init();
    ApplyMoveSpeedAnimation();
}

// The HUD's button is placed with the first-world tutorial, which locks and reveals it.
void ShopManager::WireMenuButton() {
    if (!hud) return;
    auto* button = PanelChildren::Component<eng::Button>(*hud, "ShopMenuButton");
    if (!button) {
        eng::Log::Info("ShopManager: the HUD has no ShopMenuButton; the shop opens from no button");
        return;
    }
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = eng::Ref<ShopManager>(this)] {
        if (self) self->OpenShop(true);
    });
}

void ShopManager::OpenShop(bool isOpen) {
    SFXManager::PlayIfAny("Click");
    auto* group = shopPanel ? shopPanel->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) return;
    // A fade still running from an earlier call would otherwise go on changing the alpha against
    // the new one.
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, isOpen ? 1.0f : 0.0f, kFadeSeconds).SetUpdate(true);
    // Input is switched at once and not at the end of the fade, so a closing panel takes no more
    // presses while it is still visible.
    group->blocksRaycasts = isOpen;
    group->interactable = isOpen;
}

// Existing records are left untouched, so bought levels survive; only talents new to the catalogue
// are added, at level 0.
void ShopManager::InitMyShop() {
    if (!DATA::d) return;
    if (shopSOs) {
        for (const ShopData& talent : shopSOs->talentDatas) {
            if (DATA::d->FindMyShop(talent.nama)) continue;
            DATA::d->playerData.myShop.push_back({talent.nama, true, 0});
        }
    } else {
        eng::Log::Warning("ShopManager: no talent catalogue; the shop is empty");
    }
    DATA::d->SaveData();
}

// Throws away the cards and builds them anew from the record, so it can be called at any time. The
// old cards go even when the catalogue or DATA::d is missing, which leaves an empty shop instead
// of an outdated one.
void ShopManager::Init() {
    shopNonActive.clear();
    if (content) {
        const std::vector<eng::Transform*> cards = content->transform().children();
        for (eng::Transform* card : cards) {
            card->gameObject().SetActive(false);  // out of the layout before the deferred destroy
            eng::Object::Destroy(card->gameObject());
        }
    }
    if (!shopSOs || !DATA::d) return;
    for (const ShopData& talent : shopSOs->talentDatas) {
        const MyShop* owned = DATA::d->FindMyShop(talent.nama);
        if (!owned) {
            eng::Log::Warning("ShopManager: talent '" + talent.nama + "' has no saved record; no card");
            continue;
        }
        // Inactive talents get no card and are collected in shopNonActive, which is why that list
        // is emptied at the start of each rebuild.
        if (!owned->isActive) {
            shopNonActive.push_back(talent);
            continue;
        }
        BuildCard(talent, owned->CurrentLevel);
    }
}

// Everything on the card, from its texts and price to its listener, is fixed for the given level.
// The listener keeps its own copy of the talent and the price, so what is charged is what the card
// shows.
void ShopManager::BuildCard(const ShopData& talent, int level) {
    if (!content) return;
    eng::GameObject* card = eng::Instantiate(shopPrefabs, &content->transform());
    if (!card) {
        eng::Log::Error("ShopManager: no card template '" + shopPrefabs + "'");
        return;
    }
    card->transform().SetLocalScale(eng::Vector3(1));
    if (auto* icon = PanelChildren::Component<eng::Image>(*card, "Icon")) icon->sprite = talent.icon;
    SetText(*card, "txtName",
            talent.nama + "(Lv. " + std::to_string(level) + "/ " + std::to_string(talent.maxLevel) + ")");
    // Shows the value now and after the next level, for example "10 > 10.5" with a base of 10, a
    // scaling of 0.5 and level 0. A card at its maximum has this text replaced further down.
    SetText(*card, "txtDesc",
            talent.desc + " " + ValueText(talent, level) + "<color=green> > " + ValueText(talent, level + 1) +
                "</color>");
    const int price = Price(talent.costUpgrade, level);
    SetText(*card, "Button/txtPrice", std::to_string(price));
    if (auto* coin = PanelChildren::Component<eng::Image>(*card, "Button/Image"))
        coin->sprite = UICurrencyManager::Instance ? UICurrencyManager::Instance->IconCoin() : "coin";

    auto* button = PanelChildren::Component<eng::Button>(*card, "Button");
    // A press counts only for the level its card was built at: a second press before the rebuild
    // lands (the same frame) buys nothing more at the old price.
    auto buy = [self = eng::Ref<ShopManager>(this), talent, price, level] {
        const MyShop* owned = DATA::d ? DATA::d->FindMyShop(talent.nama) : nullptr;
        if (self && owned && owned->CurrentLevel == level) self->Upgrade(talent, price);
    };
    if (button) button->onClick.RemoveAllListeners();
    // Level 0 means not bought yet, and this test comes before the one for the maximum. A talent
    // with a maximum of 0 therefore still offers its first level.
    if (level <= 0) {
        SetShown(*card, "Lock", true);
        SetText(*card, "Button/txt", "Unlock");
        if (button) button->onClick.AddListener(buy);
    } else {
        SetShown(*card, "Lock", false);
        const bool atMax = level >= talent.maxLevel;
        SetShown(*card, "ButtonMax", atMax);
        SetShown(*card, "Button", !atMax);
        if (!atMax && button) button->onClick.AddListener(buy);
        if (atMax) SetText(*card, "txtDesc", talent.desc + " <color=green>(level Max)</color>");
    }
    // The card's root may be a button too; without listeners a press beside the buy button does
    // nothing.
    if (auto* root = card->GetComponent<eng::Button>()) root->onClick.RemoveAllListeners();
}

// The checks come first and change nothing: a missing record, a reached maximum or too few coins
// each end the purchase. With 200 coins, a price of 150 and level 2 the record ends at level 3
// with 50 coins.
void ShopManager::Upgrade(const ShopData& talent, int price) {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    MyShop* owned = DATA::d->FindMyShop(talent.nama);
    if (!owned) {
        eng::Log::Warning("ShopManager: talent '" + talent.nama + "' has no saved record; nothing bought");
        return;
    }
    // A level-0 talent is bought up to level 1 even when its maximum is 0 or less.
    if (owned->CurrentLevel > 0 && owned->CurrentLevel >= talent.maxLevel) return;
    // A balance equal to the price is enough.
    if (DreamCurrency::Coin().Balance(record) < price) {
        if (Notice::notice) Notice::notice->NotifUp("Notice!", "Your coin is not enough!");
        return;
    }
    SFXManager::PlayIfAny("UpgradeTalent");
    ++owned->CurrentLevel;
    // Pay adds its amount to the balance, so a purchase passes the price as a negative number.
    DreamCurrency::Coin().Pay(record, -price);
    // Saved right after the payment, so that the level and the coins spent on it are stored
    // together before the stats and the display are touched.
    DATA::d->SaveData();

    // The sheet must be reloaded before ApplyToPlayer, which copies moveSpeed and maxHealth from
    // it; in the other order the player would keep the old values until the next purchase.
    if (auto sheet = RES::PlayerData()) sheet->LoadStats();
    ApplyToPlayer(talent);
    if (BagSystem::Instance) BagSystem::Instance->UpdateText();
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
    if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->Refresh();
    // Replaces the pressed card with one for the new level, its new price and a listener that
    // accepts that level.
    Init();
    DATA::d->SaveData();
}

// Pushes the new stats into objects that hold their own copy of them. A missing player, component
// or sheet skips that part, while the purchase itself stays valid.
void ShopManager::ApplyToPlayer(const ShopData& talent) const {
    auto sheet = RES::PlayerData();
    eng::GameObject* player = Player();
    switch (talent.typeTalent) {
        case ShopData::TypeTalent::soldier:
            if (auto* soldiers = eng::FindObjectOfType<IEscortSoldiers>())
                soldiers->Inisiasi();
            else
                eng::Log::Info("ShopManager: no escort soldiers in this scene; '" + talent.nama +
                               "' takes effect when they spawn");
            break;
        case ShopData::TypeTalent::moveSpeed:
            if (auto* mover = player ? player->GetComponent<TolvaneEngine::TolvaneMover>() : nullptr;
                mover && sheet)
                mover->speedMultipler = sheet->moveSpeed;
            ApplyMoveSpeedAnimation();
            break;
        case ShopData::TypeTalent::health:
            if (auto* health = player ? player->GetComponent<HealthSystem>() : nullptr; health && sheet) {
                health->maxHealth = sheet->maxHealth;
                // Buying health also heals the player fully, since the current health is set to
                // the new maximum.
                health->health = sheet->maxHealth;
                health->UpdateSlider();
            }
            break;
        default:
            break;  // read from the rebuilt sheet when next needed
    }
}

// Works from the saved level and not from a purchase, so Start can use it to restore the animation
// speed. It loads the catalogue itself and does not depend on shopSOs.
void ShopManager::ApplyMoveSpeedAnimation() const {
    auto catalogue = eng::Resources::Load<ShopSO>("Talent/Talent");
    const ShopData* talent = catalogue ? catalogue->FindTalent(kMoveSpeed) : nullptr;
    const MyShop* owned = DATA::d ? DATA::d->FindMyShop(kMoveSpeed) : nullptr;
    if (!talent || !owned) {
        eng::Log::Warning(std::string("ShopManager: no '") + kMoveSpeed +
                          "' in the talent catalogue or the record; the walk animation keeps its speed");
        return;
    }
    eng::Animator* animator = PlayerModelAnimator();
    if (!animator) {
        eng::Log::Warning(
            "ShopManager: the player has no animated model; the walk animation keeps its speed");
        return;
    }
    animator->SetFloat(kSpeedParameter, AnimationFactor(*talent, owned->CurrentLevel));
}

// Prefers the player MaterialController holds and searches by tag only when there is none; the
// result can still be null, so callers test it.
eng::GameObject* ShopManager::Player() const {
    if (MaterialController::Instance && MaterialController::Instance->Player())
        return MaterialController::Instance->Player();
    return eng::GameObject::FindWithTag("Player");
}

// The model is the child "Character" where there is one, else the player's first child.
eng::Animator* ShopManager::PlayerModelAnimator() const {
    eng::GameObject* player = Player();
    if (!player) return nullptr;
    if (auto* character = PanelChildren::Component<eng::Animator>(*player, "Character")) return character;
    // GetChild(0) needs at least one child.
    if (player->transform().childCount() == 0) return nullptr;
    return player->transform().GetChild(0).gameObject().GetComponent<eng::Animator>();
}
