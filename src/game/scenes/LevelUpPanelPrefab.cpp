#include "game/scenes/LevelUpPanelPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/config/LevelUpSO.h"
#include "game/meta/LevelUpManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kPanel{0.16f, 0.13f, 0.2f, 1};
constexpr eng::Color kBox{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kClaimButton{0.3f, 0.62f, 0.32f, 1};

// A reward box: its icon ("Image", also the burst's sprite) over the amount ("txtPrice").
eng::GameObject& RewardBox(eng::GameObject& parent, std::string name, eng::Vector2 position,
                           std::string sprite) {
    auto& box = Widget(parent, std::move(name), kCenter, position, {150, 130});
    Picture(box, kBox);
    Picture(Widget(box, "Image", kCenter, {0, 20}, {64, 64}), eng::Color::White(), std::move(sprite));
    Label(box, "txtPrice", kCenter, {0, -42}, {140, 36}, 28);
    return box;
}

void BuildLevelUpPanel(eng::GameObject& root) {
    auto& group = HiddenBackdrop(root, kPanelDim);

    auto& popup = Widget(root, "Popup", kCenter, {0, 0}, {520, 460});
    Picture(popup, kPanel);
    Label(popup, "Text_Title", kCenter, {0, 190}, {480, 40}, 26, "Level up!");
    auto& level = Label(popup, "txtLevel", kCenter, {0, 145}, {480, 50}, 40);
    auto& coin = RewardBox(popup, "Coin", {-90, 40}, "coin");
    auto& gem = RewardBox(popup, "Gem", {90, 40}, "gem");

    auto& groupUnlock = Widget(popup, "GroupUnlock", kCenter, {0, -85}, {480, 90});
    auto& unlock = Widget(groupUnlock, "UnlockPickaxe", kCenter, {0, 0}, {480, 90});
    Picture(Widget(unlock, "Image", kCenter, {-170, 0}, {72, 72}), eng::Color::White());
    Label(unlock, "nextUpgradeOffer", kCenter, {40, 0}, {360, 40}, 26);
    unlock.SetActive(false);

    auto& claim = Widget(popup, "Button_Claim", kCenter, {0, -180}, {220, 64});
    Picture(claim, kClaimButton);
    auto& button = claim.AddComponent<eng::Button>();
    Label(claim, "Text", kCenter, {0, 0}, {220, 64}, 28, "Claim");

    auto& manager = root.AddComponent<LevelUpManager>();
    manager.levelUpSO = eng::Resources::Load<LevelUpSO>("LevelUp/LevelUpSO");
    manager.panelLevelUp = group;
    manager.coin = coin;
    manager.gem = gem;
    manager.groupUnlock = groupUnlock;
    manager.txtLevel = level;
    manager.btnClaim = button;
}

}  // namespace

void LevelUpPanelPrefab::Register() {
    eng::Prefabs::Register("LevelUpPanel", BuildLevelUpPanel);
}
