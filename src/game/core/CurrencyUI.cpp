#include "game/core/CurrencyUI.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/DATA.h"
#include "game/core/IconManager.h"

namespace {

constexpr std::array<std::string_view, 13> kDifficultyNames = {
    "Normal",    "Medium",     "Hard",        "Very Hard", "Hell I",    "Hell II",   "Hell III",
    "Inferno I", "Inferno II", "Inferno III", "Heaven I",  "Heaven II", "Heaven III"};

void SetText(const eng::Ref<eng::Text>& label, int value) {
    if (label) label->text = std::to_string(value);
}

void SetSprite(const eng::Ref<eng::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

void SetBadgeText(const eng::Ref<eng::GameObject>& badge, const std::string& text) {
    if (!badge) return;
    if (eng::Transform* label = badge->transform().Find("txt"))
        if (auto* txt = label->gameObject().GetComponent<eng::Text>()) txt->text = text;
}

}  // namespace

void CurrencyUI::Awake() {
    currencyUI = this;
}

void CurrencyUI::Start() {
    Refresh();
    if (!IconManager::Instance) return;
    SetSprite(darkness, IconManager::Instance->darkness);
    SetSprite(keys, IconManager::Instance->keys);
    SetSprite(goldSoul, IconManager::Instance->goldSoul);
    SetSprite(heart, IconManager::Instance->heart);
}

void CurrencyUI::Refresh() {
    if (!DATA::d) return;
    const Currency& purses = DATA::d->playerData.currency;
    SetText(tDarkness, purses.coin);
    SetText(tKeys, purses.gem);
    SetText(tGoldSoul, purses.goldSoul);
    SetText(tHeart, purses.heart);
}

void CurrencyUI::InitRewardCurrrency(std::string_view id, int value, eng::GameObject* /*tt*/) {
    struct Purse {
        std::string_view id;
        std::string IconManager::*sprite;
        eng::Ref<eng::Image> CurrencyUI::*icon;
        float emissionRate;
        void (PlayerData::*modify)(int);
    };
    static constexpr Purse kPurses[] = {
        {"darkness", &IconManager::darkness, &CurrencyUI::darkness, 5, &PlayerData::ModifyCoin},
        {"keys", &IconManager::keys, &CurrencyUI::keys, 1, &PlayerData::ModifyGem},
        {"goldSoul", &IconManager::goldSoul, &CurrencyUI::goldSoul, 1, &PlayerData::ModifyGoldSoul},
        {"heart", &IconManager::heart, &CurrencyUI::heart, 1, &PlayerData::ModifyHeart},
    };
    const auto* purse = std::ranges::find(kPurses, id, &Purse::id);
    const bool known = purse != std::end(kPurses);
    if (known) {
        if (sss) {
            if (IconManager::Instance) sss->sprite = (*IconManager::Instance).*(purse->sprite);
            const eng::Ref<eng::Image>& icon = this->*(purse->icon);
            sss->attractor = icon ? &icon->gameObject() : nullptr;
            sss->emissionRate = purse->emissionRate;
        }
        if (DATA::d) (DATA::d->playerData.*(purse->modify))(value);
    } else {
        eng::Log::Warning("CurrencyUI: no purse for reward '" + std::string(id) +
                          "'; nothing paid, no burst");
    }
    if (DATA::d) DATA::d->SaveData();
    Refresh();
    // An unknown reward has no burst of its own; the last one set up is not replayed for it.
    if (known && sss) sss->Play();
}

void CurrencyUI::SetMapLevelStatus(bool isShow, int map, int level) {
    if (!mapLevelStatus) return;
    if (!isShow) {
        mapLevelStatus->SetActive(false);
        return;
    }
    mapLevelStatus->SetActive(true);
    SetBadgeText(mapLevelStatus, std::to_string(map + 1) + "-" + std::to_string(level));
}

void CurrencyUI::SetDiffStatus(bool isActive) {
    if (!diffStatus) return;
    if (DATA::d) SetBadgeText(diffStatus, GetNameDifficulty(DATA::d->playerData.difficulty));
    diffStatus->SetActive(isActive);
}

std::string CurrencyUI::GetNameDifficulty(int level) {
    if (level < 0 || level >= static_cast<int>(kDifficultyNames.size())) return "Unknowns";
    return std::string(kDifficultyNames[level]);
}

std::string CurrencyUI::CurrencyToString(double value) {
    double divided = value;
    size_t count = 0;
    while (divided >= 1000) {
        divided /= 1000;
        ++count;
    }
    if (count >= suffix.size()) return eng::Format(value, "e2");
    return eng::Format(divided, "0.#") + std::string(suffix[count]);
}
