/*
 * Keeps the saved quest list in step with the catalogue and drives the quest button from it. A
 * status goes from started, with its counter baseline stored if it needs one, to active once the
 * measured value reaches the target, and then to claimed. The half-second check switches the
 * active flag, and the button's listener makes the claim. Both end in SetUpProgression, which
 * redraws the button for the status CurrentStatus finds. Start loads the catalogues and adds the
 * missing statuses before the first redraw, because that redraw reads both.
 */
#include "game/meta/ProgressionManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/home/CardPulse.h"
#include "game/meta/DreamCurrency.h"
#include "game/meta/QuestMeasure.h"

namespace {

constexpr eng::Vector3 kBurstSize{60, 60, 60};
constexpr eng::Color kBurstColor{1, 210.0f / 255, 4.0f / 255, 0.4f};

// Null when either the child or its component is missing; the redraw methods test each part before
// they use it, so a button without a slider still shows its title.
template <class T>
T* Part(const eng::Button& button, std::string_view path) {
    eng::Transform* child = button.transform().Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace

void ProgressionManager::Start() {
    if (!progression) progression = eng::Resources::Load<ProgressionSO>("Progression/Progression");
    if (!shopSO) shopSO = eng::Resources::Load<ShopSO>("Talent/Talent");
    if (btnQuest) {
        icon = Part<eng::Image>(*btnQuest, "BGIcon/Icon");
        txtTitle = Part<eng::Text>(*btnQuest, "txtTitle");
        slider = Part<eng::Slider>(*btnQuest, "Slider");
        txtProgress = Part<eng::Text>(*btnQuest, "Slider/txtProgress");
    }
    InitProgressionPlayer();
    SetUpProgression();
}

void ProgressionManager::Update() {
    timer += eng::Time::deltaTime;
    if (timer < kCheckSeconds) return;
    // Set to zero rather than reduced by the interval, so one long frame of 1.2 seconds leads to
    // one check, not two.
    timer = 0;
    SetiapSetengahDetik();
}

// Matches statuses to quests by nomerUrut. A known status keeps its progress and claim but takes
// the catalogue's ID and target, so a changed target also reaches an old save. An unknown quest is
// appended. A status whose quest has left the chain stays in the save and is passed over by
// CurrentStatus.
void ProgressionManager::InitProgressionPlayer() {
    if (!DATA::d) return;
    if (!progression || progression->rewards.empty()) {
        eng::Log::Warning("ProgressionManager: the quest chain is empty");
        return;
    }
    for (const ProgressionList& quest : progression->rewards) {
        if (ProgressionStatus* saved = DATA::d->FindProgressionPlayer(quest.nomerUrut)) {
            saved->ID = quest.ID;
            saved->target = quest.target;
            continue;
        }
        DATA::d->playerData.progression.list.push_back(
            {.nomerUrut = quest.nomerUrut, .ID = quest.ID, .target = quest.target});
    }
    DATA::d->SaveData();
}

// Returns a pointer into the saved list, so writes through it change the record. The order is that
// of the list. A non-null result also means that DATA::d and the catalogue are set and that the
// quest is found, which is why callers dereference FindProgression without a test.
ProgressionStatus* ProgressionManager::CurrentStatus() {
    if (!DATA::d || !progression) return nullptr;
    for (ProgressionStatus& status : DATA::d->playerData.progression.list) {
        if (status.isClaim || !progression->FindProgression(status.nomerUrut)) continue;
        currentProgression = status.nomerUrut;
        return &status;
    }
    return nullptr;
}

// With a baseline of 40 and a counter at 55 the value is 15; a counter below its baseline gives 0.
// When the ID measures nothing the result is false with value 0, but the target is still filled in
// so the bar can be drawn.
bool ProgressionManager::Measure(const ProgressionList& quest, const ProgressionStatus& status, int& value,
                                 int& target) {
    const auto measure = QuestMeasure::Of(quest.ID, shopSO.get());
    target = measure ? measure->BarTarget(quest.target) : quest.target;
    if (!measure || !DATA::d) {
        value = 0;
        return false;
    }
    value = measure->Value(*DATA::d);
    // Counted from the quest's start: the gain over the baseline its status keeps.
    if (quest.restartFromStart && measure->Counter()) value = std::max(value - status.target1, 0);
    return true;
}

void ProgressionManager::SetUpProgression() {
    ProgressionStatus* status = CurrentStatus();
    if (!status) {
        ShowAllDone();
        return;
    }
    const ProgressionList& quest = *progression->FindProgression(status->nomerUrut);
    if (txtTitle) txtTitle->text = quest.title;
    if (icon) icon->sprite = quest.iconQuest;

    if (btnQuest) {
        auto* pulse = btnQuest->GetComponent<CardPulse>();
        // This method runs at every check, so the old listener has to go first; otherwise
        // listeners would pile up, and the one of an earlier quest would stay on the button.
        btnQuest->onClick.RemoveAllListeners();
        if (!status->isActive || status->isClaim) {
            if (pulse) pulse->Pause();
        } else {
            if (pulse && !pulse->IsPlaying()) pulse->Play();
            // The listener holds the quest's number instead of the status pointer, so ClaimReward
            // looks the status up again and tests its state at the moment of the tap.
            btnQuest->onClick.AddListener(
                [self = eng::Ref<ProgressionManager>(this), number = status->nomerUrut] {
                    if (self) self->ClaimReward(number);
                });
        }
    }

    // Runs once per status, when its quest first becomes the current one. A counter standing at 40
    // then is stored as the baseline, and progress made before that moment does not count. It must
    // come before Measure below, which subtracts the baseline.
    if (!status->isStarting) {
        status->isStarting = true;
        // The baseline is kept in the status, so the shared lifetime counters are never reset.
        const auto measure = QuestMeasure::Of(quest.ID, shopSO.get());
        if (quest.restartFromStart && measure && measure->Counter() && DATA::d) {
            status->target1 = DATA::d->playerData.lifetimeStats.*(measure->Counter());
            DATA::d->SaveData();  // a restart must not move the baseline
        }
    }

    int value = 0;
    int target = 0;
    Measure(quest, *status, value, target);
    if (slider) {
        slider->SetMaxValue(static_cast<float>(target));
        slider->SetValue(static_cast<float>(value));
    }
    // A value of 7 with a target of 20 shows "7/20"; 20 or more shows "Claim" and switches the
    // fill picture.
    const bool reached = value >= target;
    if (txtProgress)
        txtProgress->text = reached ? "Claim" : std::to_string(value) + "/" + std::to_string(target);
    if (fillImageSlider) fillImageSlider->sprite = reached ? colorOnActive : colorOnProgress;
}

void ProgressionManager::ShowAllDone() {
    if (btnQuest) {
        btnQuest->onClick.RemoveAllListeners();
        if (auto* pulse = btnQuest->GetComponent<CardPulse>()) pulse->Pause();
    }
    if (txtTitle) txtTitle->text = "All quests done!";
    if (txtProgress) txtProgress->text = "";
    if (slider) {
        // 1 of 1 draws a full bar whatever range the last quest left behind.
        slider->SetMaxValue(1);
        slider->SetValue(1);
    }
}

void ProgressionManager::SetiapSetengahDetik() {
    ProgressionStatus* status = CurrentStatus();
    if (status) {
        const ProgressionList& quest = *progression->FindProgression(status->nomerUrut);
        int value = 0;
        int target = 0;
        if (Measure(quest, *status, value, target)) {
            status->value = value;
            // The active flag follows the value both ways: a value that falls below the target
            // again withdraws the claim.
            if (value < status->target) {
                status->isActive = false;
                isNeedStatus.clear();
            } else if (!status->isActive) {
                status->isActive = true;
                isNeedStatus = "needsave";
            }
        }
    }
    // Saved once as the quest becomes complete, not at every check while it waits for its claim.
    if (!isNeedStatus.empty() && DATA::d) {
        DATA::d->SaveData();
        isNeedStatus.clear();
    }
    // Comes after the flag is updated, so a quest completed in this check gets its claim listener
    // at once.
    SetUpProgression();
}

void ProgressionManager::ClaimReward(int nomerUrut) {
    if (!DATA::d || !progression) return;
    ProgressionStatus* status = DATA::d->FindProgressionPlayer(nomerUrut);
    const ProgressionList* quest = progression->FindProgression(nomerUrut);
    if (!status || !quest || status->isClaim || !status->isActive) return;
    // Set before the payment and the redraw: a second call for the same quest stops at the test
    // above, and CurrentStatus already moves on to the next quest.
    status->isClaim = true;
    SFXManager::PlayIfAny("ClaimAchivement");
    for (const ProgressionReward& reward : quest->rewards)
        if (reward.typeReward == ProgressionReward::TypeReward::coin) PayCoin(reward.valueReward);
    SetUpProgression();
    DATA::d->SaveData();
}

// Needs DATA::d, which ClaimReward has tested. The coins go into the record first, so they are
// paid even where no HUD exists; the burst is only decoration and is left out when either of its
// ends is missing.
void ProgressionManager::PayCoin(int amount) const {
    DreamCurrency::Coin().Pay(DATA::d->playerData, amount);
    UICurrencyManager* hud = UICurrencyManager::Instance.get();
    if (!hud) return;
    const eng::RectTransform* counter = hud->coinTransform();
    if (targetAttr && counter) {
        const eng::Vector2 from = targetAttr->screenPosition();
        const eng::Vector2 to = counter->screenPosition();
        hud->CurrencyUIAnimation({from.x, from.y, 0}, coinSprite, {to.x, to.y, 0}, kBurstSize, kBurstColor);
    }
    hud->RefreshCurrency();
}
