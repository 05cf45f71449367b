/*
 * Keeps the saved achievement entries in step with the configured table and rebuilds the panel's
 * rows from both. InitALL first adds missing entries, then makes a row per achievement, sorts the
 * rows into three lists, and uses those lists for the display order, the status text and the
 * badge. Progress is not stored here but read from the lifetime stats at each rebuild. A claim
 * pays, saves and rebuilds the rows.
 */
#include "game/meta/AchivementManager.h"

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/meta/DreamCurrency.h"

namespace {

using PanelChildren::SetShown;

constexpr float kFadeSeconds = 0.2f;
constexpr float kNotifScale = 1.2f;
constexpr float kNotifSeconds = 0.3f;

// Input is switched at once while the alpha still fades, so a closing panel takes no more clicks.
// A panel without a CanvasGroup is left as it is.
void FadePanel(eng::GameObject* panel, bool show) {
    auto* group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) return;
    // Ends a fade still running, so quick opening and closing does not leave two fades pulling at
    // the same alpha.
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, show ? 1.0f : 0.0f, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = show;
    group->interactable = show;
}

}  // namespace

int AchivementManager::CurrentCount(TypeAchivement type, const LifetimeStats& stats) {
    switch (type) {
        case TypeAchivement::TakeDamage:
            return stats.damageTakenCount;
        case TypeAchivement::DealDamage:
            return stats.damageDealtCount;
        case TypeAchivement::EliminatesEnemy:
            return stats.eliminateEnemiesCount;
        case TypeAchivement::Die:
            return stats.dieCount;
        case TypeAchivement::CompleteMap:
            return stats.completeMapCount;
        case TypeAchivement::DefeatBoss:
            return stats.defeatBossCount;
    }
    // Reached by a value outside the enum, which counts as no progress.
    return 0;
}

void AchivementManager::Awake() {
    instance = this;
}

// Builds the rows before the panel is first opened, so the badge already shows whether something
// can be claimed.
void AchivementManager::Start() {
    if (!achivementSOs) achivementSOs = eng::Resources::Load<AchivementSO>("Achivement/Achivement");
    InitALL();
}

// Rows are a snapshot of the stats, so they are rebuilt at each opening to show what was counted
// since.
void AchivementManager::OpenAchivement() {
    FadePanel(panelAchiv.get(), true);
    InitALL();
}

void AchivementManager::CloseAchivement() {
    FadePanel(panelAchiv.get(), false);
}

// Entries come first: the rows write their state into them, and ClaimAchivement refuses an
// achievement that has none.
void AchivementManager::InitALL() {
    InitAchivement();
    InitAchivementUI();
}

// Entries are matched by name. Renaming an achievement in the table therefore adds a new,
// unclaimed entry, and two with the same name share one.
void AchivementManager::InitAchivement() {
    if (!DATA::d || !achivementSOs) return;
    bool appended = false;
    for (const Achivement& item : achivementSOs->Achives) {
        if (DATA::d->FindMyAchivement(item.namaAchivement)) continue;
        DATA::d->playerData.myAchivement.push_back({.ID = item.namaAchivement});
        appended = true;
    }
    if (appended) DATA::d->SaveData();
}

// The three lists refer to the old rows, so they are emptied before those rows are destroyed.
void AchivementManager::InitAchivementUI() {
    itemActive.clear();
    itemProgress.clear();
    itemClaimed.clear();
    if (content) {
        // A copy of the child list, so the loop does not depend on the hierarchy it is taking
        // apart.
        const std::vector<eng::Transform*> rows = content->transform().children();
        for (eng::Transform* row : rows) {
            row->gameObject().SetActive(false);  // out of the layout before the deferred destroy
            eng::Object::Destroy(row->gameObject());
        }
    }
    if (!content || !achivementSOs || !DATA::d) return;
    int count = 0;
    for (const Achivement& item : achivementSOs->Achives) {
        eng::GameObject* row = eng::Instantiate(achivementPiece, &content->transform());
        if (!row) {
            eng::Log::Error("AchivementManager: no row template '" + achivementPiece + "'");
            return;
        }
        row->transform().SetLocalScale(eng::Vector3(1));
        ++count;
        SetDescByType(item, *row);
        // Read after SetDescByType, which has just brought isActive up to date.
        const MyAchivement* saved = DATA::d->FindMyAchivement(item.namaAchivement);
        // The claimed test comes first because a claimed achievement usually still meets its
        // target and has isActive set. The other way round it would sort as claimable and keep the
        // badge on.
        if (saved && saved->isClaim)
            itemClaimed.emplace_back(row);
        else if (saved && saved->isActive)
            itemActive.emplace_back(row);
        else
            itemProgress.emplace_back(row);
    }
    // The content height follows the number of rows: 12 rows give 12 * 165 = 1980.
    if (auto* rect = content->GetComponent<eng::RectTransform>())
        rect->sizeDelta.y = kRowHeight * static_cast<float>(count);
    SetupVariables();
    SetupNotif(!itemActive.empty());
}

// Fills the row and also updates the saved entry in memory. Neither isActive nor isUnlock is
// written to disk here.
void AchivementManager::SetDescByType(const Achivement& item, eng::GameObject& row) {
    MyAchivement* saved = DATA::d->FindMyAchivement(item.namaAchivement);
    const int count = CurrentCount(item.typeAchivement, DATA::d->playerData.lifetimeStats);
    // Reaching the target exactly is enough: 50 of 50 is complete.
    const bool complete = count >= item.target;
    if (saved) saved->isActive = complete;
    if (auto* desc = PanelChildren::Component<eng::Text>(row, "txtDesc"))
        desc->text =
            item.description + " (" + std::to_string(count) + "/" + std::to_string(item.target) + ")";
    if (auto* icon = PanelChildren::Component<eng::Image>(row, "Icon")) icon->sprite = item.icon;
    if (auto* title = PanelChildren::Component<eng::Text>(row, "txtTitle")) title->text = item.namaAchivement;
    if (auto* reward = PanelChildren::Component<eng::Image>(row, "reward"))
        reward->sprite = DreamCurrency::Of(item.type).Icon();
    if (auto* value = PanelChildren::Component<eng::Text>(row, "reward/value"))
        value->text = std::to_string(item.value);

    const bool claimed = saved && saved->isClaim;
    auto* button = PanelChildren::Component<eng::Button>(row, "BtnClaim");
    // Clears what the button came with, so one press runs one claim.
    if (button) button->onClick.RemoveAllListeners();
    if (complete && !claimed) {
        SetShown(row, "BtnClaim", true);
        SetShown(row, "CheckList", false);
        SetShown(row, "reward", true);
        // The listener outlives this call, so it holds its own copy of the item and a Ref that it
        // tests before use.
        if (button)
            button->onClick.AddListener([self = eng::Ref<AchivementManager>(this), item] {
                if (self) self->ClaimAchivement(item);
            });
        if (saved) saved->isUnlock = true;
    } else if (claimed) {
        // Claimed wins over progress: the check mark stays even if the count is below the target.
        SetShown(row, "BtnClaim", false);
        SetShown(row, "CheckList", true);
        SetShown(row, "reward", false);
    } else {
        SetShown(row, "BtnClaim", false);
        SetShown(row, "CheckList", false);
        SetShown(row, "reward", true);
    }
}

// One index runs through the three lists in order. With 2 claimable, 3 in progress and 1 claimed,
// they take places 0 to 1, 2 to 4, and 5.
void AchivementManager::SetupVariables() {
    int index = 0;
    for (const auto* list : {&itemActive, &itemProgress, &itemClaimed})
        for (const eng::Ref<eng::GameObject>& row : *list)
            if (row) row->transform().SetSiblingIndex(index++);
    const size_t total = achivementSOs ? achivementSOs->Achives.size() : 0;
    if (txtStatusChallenge)
        txtStatusChallenge->text =
            "Complete " + std::to_string(itemClaimed.size()) + "/" + std::to_string(total);
}

void AchivementManager::SetupNotif(bool isNotifActive) {
    if (!notifQuest) return;
    // The pulse loops without end, so the previous one is stopped and the scale set back to 1.
    // Otherwise a badge caught at 1.15 would pulse between 1.15 and 1.2 from then on.
    eng::Tweens::Kill(notifQuest->transform());
    notifQuest->transform().SetLocalScale(eng::Vector3(1));
    notifQuest->SetActive(isNotifActive);
    if (isNotifActive)
        eng::Tween::Scale(notifQuest->transform(), kNotifScale, kNotifSeconds)
            .SetLoops(-1, eng::LoopType::Yoyo)
            .SetUpdate(true);
}

// Checks the entry and the count again instead of relying on the row, which may be older than the
// stats.
void AchivementManager::ClaimAchivement(const Achivement& item) {
    if (!DATA::d) return;
    MyAchivement* saved = DATA::d->FindMyAchivement(item.namaAchivement);
    // Pays once: a second press before the rebuild lands finds it claimed.
    if (!saved || saved->isClaim) return;
    if (CurrentCount(item.typeAchivement, DATA::d->playerData.lifetimeStats) < item.target) return;
    // The claim mark and the payment are both made before SaveData, so one save holds the two
    // together.
    saved->isClaim = true;
    SFXManager::PlayIfAny("ClaimAchivement");
    DreamCurrency::Of(item.type).Pay(DATA::d->playerData, item.value);
    if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->Refresh();
    DATA::d->SaveData();
    // Comes last because the item belongs to the pressed row's listener, and the rebuild discards
    // that row.
    InitAchivementUI();
}
