/*
 * Pays the reward when a level is reached and shows it in a panel; the claim button then plays the
 * effects and closes it. OpenPanel leads to SetupLevelUp, which shows, fills and pays. A level
 * reached while the panel is open or a claim is running is paid at once and queued in
 * waitingLevels. ClaimSteps shows the next queued level at its end, without paying again.
 */
#include "game/meta/LevelUpManager.h"

#include <algorithm>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/home/BaseCampManager.h"
#include "game/meta/WeaponManager.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
// As long as the fade of 0.2 seconds, so the steps after closing begin when the panel has faded
// out.
constexpr int kAfterCloseMilliseconds = 200;
constexpr int kPickaxeRevealMilliseconds = 1500;
constexpr int kRewardPerLevel = 3;
const eng::Vector3 kBurstSize{80, 80, 80};
// Passed to the burst as these very numbers.
constexpr eng::Color kCoinBurstColor{255, 210, 4, 0.4f};
constexpr eng::Color kGemBurstColor{4, 143, 255, 0.4f};

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// The same caps DATA::AddExp applies: world 1 stops at level 10, world 2 at 20, world 3 never.
bool AtLevelCap(const PlayerData& record) {
    return (record.playerWorld == 1 && record.level >= 10) || (record.playerWorld == 2 && record.level >= 20);
}

// Gives the screen's origin when there is no rect.
eng::Vector3 ScreenPoint(const eng::RectTransform* rect) {
    if (!rect) return eng::Vector3(0);
    const eng::Vector2 point = rect->screenPosition();
    return {point.x, point.y, 0};
}

// A burst of the reward box's icon from the box to its HUD counter.
void Burst(const eng::Ref<eng::GameObject>& box, const eng::RectTransform* counter, eng::Color color) {
    if (!box || !UICurrencyManager::Instance) return;
    auto* icon = PanelChildren::Component<eng::Image>(box.get(), "Image");
    UICurrencyManager::Instance->CurrencyUIAnimation(ScreenPoint(box->GetComponent<eng::RectTransform>()),
                                                     icon ? icon->sprite : "", ScreenPoint(counter),
                                                     kBurstSize, color);
}

}  // namespace

// The first manager to wake keeps the slot; a later one does not replace it.
void LevelUpManager::Awake() {
    if (!Instance) Instance = this;
}

// Covers a record that is already at its cap when the scene starts, as Pay makes this check only
// on a level-up.
void LevelUpManager::Start() {
    HideRequestPanelAtLevelCap();
}

void LevelUpManager::OpenPanel(bool showIt) {
    SFXManager::PlayIfAny("Click");
    // The panel is busy with another level. This one is paid and saved now, so its reward does not
    // depend on the panel being reached, and only its number waits in the queue.
    if (showIt && (open || claiming) && DATA::d) {
        const int level = DATA::d->playerData.level;
        Pay(RewardFor(level));
        waitingLevels.push_back(level);
        return;
    }
    PanelLevelUp(showIt);
}

void LevelUpManager::PanelLevelUp(bool showIt) {
    if (showIt) {
        if (DATA::d) SetupLevelUp(DATA::d->playerData.level);
        return;
    }
    // Cleared even without a panel, so that the next level is shown and not queued.
    open = false;
    if (!panelLevelUp) return;
    eng::Tweens::Kill(*panelLevelUp);
    eng::Tween::Fade(*panelLevelUp, 0, kFadeSeconds).SetUpdate(true);
    // Clicks stop at once, while the panel is still fading.
    panelLevelUp->blocksRaycasts = false;
}

// The reward is worked out once, so the panel shows exactly what is paid.
void LevelUpManager::SetupLevelUp(int level) {
    const Reward reward = RewardFor(level);
    Show(level);
    Fill(reward);
    Pay(reward);
}

void LevelUpManager::Show(int level) {
    // Kept for ClaimSteps, because the record's level may have moved on by the time of the claim.
    shownLevel = level;
    open = true;
    if (panelLevelUp) {
        eng::Tweens::Kill(*panelLevelUp);
        eng::Tween::Fade(*panelLevelUp, 1, kFadeSeconds).SetUpdate(true);
        panelLevelUp->blocksRaycasts = true;
    }
    if (!btnClaim) return;
    // Show runs once per level, so without this the listeners would pile up on the button.
    btnClaim->onClick.RemoveAllListeners();
    btnClaim->onClick.AddListener([self = eng::Ref<LevelUpManager>(this)] {
        if (self) self->Claim();
    });
}

// Works the reward out without changing the record, so it can be called again for a queued level.
LevelUpManager::Reward LevelUpManager::RewardFor(int level) const {
    Reward reward;
    const int n = level - 1;
    // The heading uses n too: reaching level 5 shows "LEVEL 4".
    reward.shownNumber = n;
    if (!levelUpSO || levelUpSO->levelUpScaling.empty()) {
        eng::Log::Error("LevelUpManager: the level-up table has no rows; level " + std::to_string(level) +
                        " pays nothing");
        return reward;
    }
    const auto& rows = levelUpSO->levelUpScaling;
    // Levels past the table use its last row. With 10 rows, level 15 takes row 9, while its bonus
    // per level still grows to 14 * 3 = 42.
    const LevelUpScaling& row = rows[std::clamp(n, 0, static_cast<int>(rows.size()) - 1)];
    const float perLevel = static_cast<float>(n * kRewardPerLevel);
    // A special row replaces just the coin amount; gems are scaled either way. At level 5, a
    // scaling of 1.5 on a base of 100 coins gives 150 + 12 = 162.
    reward.coin = row.skenarioKhusus
                      ? row.coinRewardKhusus
                      : eng::Mathf::RoundToInt(
                            row.rewardScalingCoinGem * static_cast<float>(levelUpSO->coinReward) + perLevel);
    reward.gem = eng::Mathf::RoundToInt(row.rewardScalingCoinGem * static_cast<float>(levelUpSO->gemReward) +
                                        perLevel);
    if (row.isRewardPickaxe) {
        reward.pickaxe = DATA::FindWeaponSOAccordingMiningPower(row.pickaxeReward);
        if (!reward.pickaxe)
            eng::Log::Warning("LevelUpManager: no pickaxe with mining power " +
                              std::to_string(row.pickaxeReward) + "; level " + std::to_string(level) +
                              " reveals none");
    }
    return reward;
}

// Lists the mining powers in row order. It stops at the table's end where RewardFor repeats the
// last row, so a pickaxe there is listed once. Level 0 or an empty table gives an empty list.
std::vector<int> LevelUpManager::PickaxesGrantedUpTo(int level) const {
    std::vector<int> powers;
    if (!levelUpSO) return powers;
    const auto& rows = levelUpSO->levelUpScaling;
    // Reaching level L pays row L - 1.
    const int last = std::min(level - 1, static_cast<int>(rows.size()) - 1);
    for (int i = 0; i <= last; ++i)
        if (rows[i].isRewardPickaxe) powers.push_back(rows[i].pickaxeReward);
    return powers;
}

void LevelUpManager::Fill(const Reward& reward) const {
    if (txtLevel) txtLevel->text = "LEVEL " + std::to_string(reward.shownNumber);
    if (eng::GameObject* unlock = PanelChildren::Object(groupUnlock.get(), "UnlockPickaxe")) {
        // Switched both ways, because the panel is reused and may still show the last level's
        // pickaxe.
        unlock->SetActive(reward.pickaxe != nullptr);
        if (reward.pickaxe) {
            if (auto* image = PanelChildren::Component<eng::Image>(unlock, "Image"))
                image->sprite = reward.pickaxe->icon;
            SetText(PanelChildren::Component<eng::Text>(unlock, "nextUpgradeOffer"),
                    "Unlock " + reward.pickaxe->nama);
        }
    }
    SetText(PanelChildren::Component<eng::Text>(gem.get(), "txtPrice"), std::to_string(reward.gem));
    SetText(PanelChildren::Component<eng::Text>(coin.get(), "txtPrice"), std::to_string(reward.coin));
}

void LevelUpManager::Pay(const Reward& reward) const {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    record.ModifyGem(reward.gem);
    record.ModifyCoin(reward.coin);
    // The pickaxe becomes available only if the record already has an entry for it; none is added
    // here.
    if (reward.pickaxe)
        if (MyWeapon* owned = DATA::d->FindMyWeapon(reward.pickaxe->name)) owned->isActive = true;
    DATA::d->SaveData();
    HideRequestPanelAtLevelCap();
}

// Hides the request panel but does not bring it back below the cap.
void LevelUpManager::HideRequestPanelAtLevelCap() const {
    if (requestPanel && DATA::d && AtLevelCap(DATA::d->playerData)) requestPanel->SetActive(false);
}

// Ignores presses on a closed panel or during a running claim, so one shown level starts
// ClaimSteps once.
void LevelUpManager::Claim() {
    if (!open || claiming) return;
    claiming = true;
    StartTask(ClaimSteps());
}

// The first level-up's claim reveals the pickaxe menu a moment after the panel closed; the
// panel is free for the next level meanwhile.
eng::Task LevelUpManager::RevealPickaxeMenu() {
    co_await eng::Delay(kPickaxeRevealMilliseconds);
    if (TutorialFerrowind::Instance) TutorialFerrowind::Instance->UnlockPickaxeMenu();
}

eng::Task LevelUpManager::ClaimSteps() {
    // The panel's own level: a level reached meanwhile does not hide the first level-up's reveal.
    const int claimed = shownLevel;
    onClaimLevelUp.Invoke();
    SFXManager::PlayIfAny("ClaimAchivement");
    // The purses were credited in Pay; here the HUD is refreshed along with the bursts.
    if (UICurrencyManager* hud = UICurrencyManager::Instance.get()) {
        Burst(coin, hud->coinTransform(), kCoinBurstColor);
        Burst(gem, hud->gemTransform(), kGemBurstColor);
        hud->RefreshCurrency();
    }
    PanelLevelUp(false);
    co_await eng::Delay(kAfterCloseMilliseconds);
    if (BaseCampManager::Instance) BaseCampManager::Instance->LevelUpPlayerPub();
    // Runs as its own task, so its 1.5 seconds do not hold up the queued levels.
    if (claimed == 2) StartTask(RevealPickaxeMenu());
    // The pickaxe menu offers what the level made available.
    if (Nimbrel::WeaponManager::Instance) Nimbrel::WeaponManager::Instance->Init();
    // Up to this point OpenPanel queues new levels. No wait follows, so the next queued level is
    // shown before another can come in between.
    claiming = false;
    if (waitingLevels.empty()) co_return;
    const int next = waitingLevels.front();
    waitingLevels.pop_front();
    SFXManager::PlayIfAny("Click");
    // Show and Fill without Pay: OpenPanel paid this level when it was queued, and SetupLevelUp
    // would pay it twice.
    Show(next);
    Fill(RewardFor(next));
}
