/*
 * Derives an offer from the equipped pickaxe and turns a press of the buy button into payment,
 * equipping and a timed reveal. The offer is not kept up to date by itself: Init works it out from
 * the record again at start, when the menu opens and after a purchase or an equip. A press runs
 * through Unlock, Equip and StartAnimation, and CloseAnimation ends the chain; `upgrading` is set
 * for that whole stretch and turns other purchases away. Owned records sit in a growing vector, so
 * a reference to one holds only until the next append.
 */
#include "game/meta/WeaponManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tweens.h"
#include "game/combat/WeaponSystem.h"
#include "game/core/DATA.h"
#include "game/core/Notice.h"
#include "game/core/SFXManager.h"
#include "game/core/UICurrencyManager.h"
#include "game/meta/LevelUpManager.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace Nimbrel {

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseGrowth = 0.2f;
constexpr float kPunchSeconds = 0.3f;
constexpr int kPunchVibrato = 2;
constexpr float kRevealSeconds = 0.2f;
// World 1 sells pickaxes up to mining power 8, world 2 up to 16; world 3 has no cap.
constexpr int kWorld1MaxPower = 8;
constexpr int kWorld2MaxPower = 16;

// Real-time fade; the group takes input exactly while it is shown.
void FadeGroup(eng::CanvasGroup* group, bool show) {
    if (!group) return;
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, show ? 1.0f : 0.0f, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = show;
}

// At once, ending any scale tween still running on it.
void SetScale(eng::GameObject* object, float scale) {
    if (!object) return;
    eng::Tweens::Kill(object->transform());
    object->transform().SetLocalScale(eng::Vector3(scale));
}

// Counterpart of SetScale with 0: grows from whatever scale the object has now.
void GrowToFullSize(eng::GameObject* object) {
    if (object) eng::Tween::Scale(object->transform(), 1.0f, kRevealSeconds).SetUpdate(true);
}

eng::GameObject* ParentOf(const eng::Component* component) {
    if (!component) return nullptr;
    eng::Transform* parent = component->transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

eng::GameObject* FirstChildOf(const eng::Component* component) {
    if (!component || component->transform().childCount() == 0) return nullptr;
    return &component->transform().GetChild(0).gameObject();
}

std::string ReasonCannotBuy(const MyWeapon& next, int power, int world) {
    // The level reason comes first, so a pickaxe blocked on both counts reports the level.
    if (!next.isActive) return "YOUR LEVEL IS TO LOW!";
    // `power` is that of the equipped pickaxe, not the offered one. In world 1, power 7 may still
    // buy 8, while power 8 is told to wait for the next world.
    if ((world == 1 && power >= kWorld1MaxPower) || (world == 2 && power >= kWorld2MaxPower))
        return "UNLOCK IN NEXT WORLD!";
    return "";
}

}  // namespace

void WeaponManager::Awake() {
    Instance = this;
    // A list set by the scene is taken in the order given, and its first entry becomes the
    // starting pickaxe in InitMyWeapon. Only a loaded list is sorted here; equal powers keep their
    // load order.
    if (weaponSOs.empty()) {
        weaponSOs = eng::Resources::LoadAll<WeaponSO>("Pickaxe");
        std::ranges::stable_sort(weaponSOs, {}, &WeaponSO::miningPower);
    }
}

// The order matters: records must exist before grants can mark them active, and Init reads those
// marks to decide whether the next pickaxe can be bought.
void WeaponManager::Start() {
    InitMyWeapon();
    ActivateGrantedPickaxes();
    Init();
    SetupIconButton();
}

// Compared every frame, as coins can change without Init running. Coins equal to the price count
// as enough, and a null offer hides the bubble.
void WeaponManager::Update() {
    if (!bubble) return;
    const bool affordable =
        currentWeaponSO && DATA::d && DATA::d->playerData.currency.coin >= currentWeaponSO->price;
    if (bubble->activeSelf() != affordable) bubble->SetActive(affordable);
}

void WeaponManager::InitMyWeapon() {
    if (!DATA::d) return;
    for (size_t i = 0; i < weaponSOs.size(); ++i) {
        const std::string& id = weaponSOs[i]->name;
        if (DATA::d->FindMyWeapon(id)) continue;
        const bool first = i == 0;
        // Only the ladder's first pickaxe gets all three flags. A new record with three
        // definitions yields one pickaxe owned, active and equipped, and two with every flag off.
        DATA::d->playerData.myWeapons.push_back({id, first, first, first});
    }
    // This method runs again after each purchase and equip, so ids already reported are remembered
    // to keep the warning from repeating.
    for (const MyWeapon& owned : DATA::d->playerData.myWeapons) {
        if (FindWeaponSOByID(owned.ID, weaponSOs) ||
            std::ranges::find(reportedRecords, owned.ID) != reportedRecords.end())
            continue;
        reportedRecords.push_back(owned.ID);
        eng::Log::Warning("WeaponManager: owned pickaxe '" + owned.ID + "' has no definition; ignored");
    }
}

void WeaponManager::ActivateGrantedPickaxes() {
    if (!DATA::d || !LevelUpManager::Instance) return;
    bool changed = false;
    for (const int power : LevelUpManager::Instance->PickaxesGrantedUpTo(DATA::d->playerData.level)) {
        MyWeapon* owned = DATA::d->FindMyWeaponAccordingMiningPower(power);
        // Grants only ever switch a pickaxe on, and the save below is skipped when nothing
        // changed.
        if (!owned || owned->isActive) continue;
        owned->isActive = true;
        changed = true;
    }
    if (changed) DATA::d->SaveData();
}

int WeaponManager::World() {
    const int world = DATA::d ? DATA::d->playerData.playerWorld : 1;
    if (world >= 1 && world <= 3) return world;
    // Remembers just the last odd value: 7 read twice warns once, and a following 9 warns again.
    // The record itself is left unchanged.
    if (reportedWorld != world) {
        reportedWorld = world;
        eng::Log::Warning("WeaponManager: world " + std::to_string(world) +
                          " is not a mining world; counted as 1");
    }
    return 1;
}

// Needs DATA::d to be set. The reference is good only until the next append, and a record added
// here is not saved by this method.
MyWeapon& WeaponManager::OwnedRecordOf(const WeaponSO& pickaxe) {
    std::vector<MyWeapon>& owned = DATA::d->playerData.myWeapons;
    if (MyWeapon* found = DATA::d->FindMyWeapon(pickaxe.name)) return *found;
    return owned.emplace_back(MyWeapon{pickaxe.name, false, false, false});
}

void WeaponManager::Init() {
    // Cleared first, so every early return below leaves nothing on offer and the bubble goes out.
    currentWeaponSO = nullptr;
    if (!DATA::d) return;
    // A record with no pickaxe equipped has no ladder step to offer.
    const auto equipped = DATA::d->FindActiveWeaponSO();
    if (!equipped) {
        if (btnUpgrade) btnUpgrade->gameObject().SetActive(false);
        if (txtCannotUpgrade) txtCannotUpgrade->gameObject().SetActive(false);
        return;
    }
    const int power = equipped->miningPower;
    // The step is exactly one: with power 4 equipped, only a pickaxe of power 5 is offered. When
    // there is none, the equipped pickaxe is shown as the top of the ladder.
    const auto next = DATA::GetWeaponSOAccordingMaterialLevel(power + 1);
    if (!next) {
        ShowOffer(*equipped);
        ShowReason("Max Level");
        return;
    }
    currentWeaponSO = next;
    ShowOffer(*next);
    const std::string reason = ReasonCannotBuy(OwnedRecordOf(*next), power, World());
    // The blocked pickaxe stays on display, but clearing the offer keeps the bubble from calling
    // it affordable.
    if (!reason.empty()) currentWeaponSO = nullptr;
    ShowReason(reason);
    WireBuyButton(next->name, next->price);
}

void WeaponManager::ShowOffer(const WeaponSO& pickaxe) {
    if (iconPickaxe) iconPickaxe->sprite = pickaxe.icon;
    if (txtValue) txtValue->text = pickaxe.nama;
    if (txtPrice) txtPrice->text = std::to_string(pickaxe.price);
}

void WeaponManager::ShowReason(const std::string& reason) {
    if (txtCannotUpgrade) {
        txtCannotUpgrade->text = reason;
        txtCannotUpgrade->gameObject().SetActive(!reason.empty());
    }
    // Mirrors the label above, so the reason and the buy button take turns.
    if (btnUpgrade) btnUpgrade->gameObject().SetActive(reason.empty());
}

// The record is looked up at the press: records added since may have moved it.
void WeaponManager::WireBuyButton(const std::string& id, int price) {
    if (!btnUpgrade) return;
    // Init rewires on each rebuild; without this, one press would run a purchase for every earlier
    // rebuild as well.
    btnUpgrade->onClick.RemoveAllListeners();
    btnUpgrade->onClick.AddListener([self = eng::Ref<WeaponManager>(this), id, price] {
        if (!self || !DATA::d) return;
        if (MyWeapon* w = DATA::d->FindMyWeapon(id)) self->Unlock(*w, price);
    });
}

void WeaponManager::SetupIconButton() {
    if (!iconPickaxeButton || !DATA::d) return;
    if (const auto equipped = DATA::d->FindActiveWeaponSO()) iconPickaxeButton->sprite = equipped->icon;
}

void WeaponManager::OpenWeaponMenu() {
    SFXManager::PlayIfAny("Click");
    FadeGroup(groupWeaponMenu.get(), true);
    // FadeGroup switches only raycasts, so the menu sets interactable itself.
    if (groupWeaponMenu) groupWeaponMenu->interactable = true;
    Init();
    TutorialFerrowind::Raise(8);
}

void WeaponManager::CloseWeaponMenu() {
    SFXManager::PlayIfAny("Click");
    FadeGroup(groupWeaponMenu.get(), false);
    if (groupWeaponMenu) groupWeaponMenu->interactable = false;
    if (TutorialFerrowind::Instance) TutorialFerrowind::Instance->PickaxeMenuClosed();
}

void WeaponManager::Unlock(MyWeapon& w, int price) {
    if (!DATA::d || upgrading) return;
    PlayerData& record = DATA::d->playerData;
    if (record.currency.coin < price) {
        if (Notice::notice) Notice::notice->NotifUp("Notice!", "Your coins is not enough!");
        return;
    }
    w.isUnlock = true;
    // Paid before the equip saves, so the one save holds the pickaxe and its price together.
    record.ModifyCoin(-price);
    Equip(w);  // may move `w`: not used below
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
    InitMyWeapon();
    Init();
    if (TutorialFerrowind::Instance) TutorialFerrowind::Instance->Tutorial8ExtendExtend();
    // Set before the task starts, because StartAnimation clears it again when it finds no equipped
    // pickaxe.
    upgrading = true;
    StartTask(StartAnimation());
    onUpgradePickaxe.Invoke();
}

void WeaponManager::Equip(MyWeapon& weapon) {
    if (!DATA::d) return;
    // A saved pickaxe the catalogue lacks is left as it is, for an install that has it again.
    for (MyWeapon& owned : DATA::d->playerData.myWeapons)
        if (eng::Resources::Load<WeaponSO>("Pickaxe/" + owned.ID)) owned.isEquip = false;
    // Comes after the loop, which clears this record's flag along with the others. `weapon` must
    // not be touched once InitMyWeapon has run, since that may append records.
    weapon.isEquip = true;
    DATA::d->SaveData();
    InitMyWeapon();
    Init();
    SetupIconButton();
}

// Plays the reveal in timed steps; the waits add up to 200 + 1000 + 1000 + 150 + 500 = 2850 before
// the close button works. Objects are held by Ref and tested again after each wait, because they
// may disappear in between.
eng::Task WeaponManager::StartAnimation() {
    const auto bought = DATA::d ? DATA::d->FindActiveWeaponSO() : nullptr;
    if (!bought) {
        upgrading = false;
        co_return;
    }
    // The panel opens on the old picture: a bought pickaxe of power 5 starts with the icon of
    // power 4, and the new icon is swapped in at the end.
    const auto previous = DATA::GetWeaponSOAccordingMaterialLevel(bought->miningPower - 1);
    const eng::Ref<eng::GameObject> nameGroup = ParentOf(txtName.get());
    const eng::Ref<eng::GameObject> closeLabel = FirstChildOf(btnClose.get());
    if (txtName) txtName->text = bought->nama;
    if (icon && previous) icon->sprite = previous->icon;
    // Takes the close action away until the reveal is over; it is added back in the last step.
    if (btnClose) btnClose->onClick.RemoveAllListeners();
    SetScale(nameGroup.get(), 0);
    SetScale(closeLabel.get(), 0);
    // The pulse of an earlier run may have been stopped in mid-growth, so the icon starts from 1
    // again.
    if (icon) SetScale(&icon->gameObject(), 1);
    FadeGroup(panelUpgrade ? panelUpgrade->GetComponent<eng::CanvasGroup>() : nullptr, true);

    co_await eng::Delay(200);
    if (anim) anim->Play();

    co_await eng::Delay(1000);
    // Each loop adds 0.2 to the scale in 0.1 seconds, from 1 to 1.2, then jumps back. It has no
    // end of its own, so the Kill further down is what stops it.
    if (icon)
        iconPulse = eng::Tween::Scale(icon->transform(), eng::Vector3(kPulseGrowth), kPulseSeconds)
                        .SetRelative()
                        .SetLoops(-1, eng::LoopType::Restart)
                        .SetUpdate(true);

    co_await eng::Delay(1000);
    if (animStars) animStars->Play();
    iconPulse.Kill();  // stops where it is
    if (icon)
        eng::Tween::PunchScale(icon->transform(), eng::Vector3(1), kPunchSeconds, kPunchVibrato, 1)
            .SetUpdate(true);

    co_await eng::Delay(150);
    if (animStars) animStars->Play();
    SFXManager::PlayIfAny("SuccessForge");
    if (icon) icon->sprite = bought->icon;
    GrowToFullSize(nameGroup.get());
    GrowToFullSize(closeLabel.get());

    co_await eng::Delay(500);
    // A panel without its close button would hold every later purchase back.
    if (!btnClose) {
        CloseAnimation();
        co_return;
    }
    btnClose->onClick.AddListener([self = eng::Ref<WeaponManager>(this)] {
        if (self) self->CloseAnimation();
    });
}

// Releases the purchase lock, then closes the menu along with the panel. WeaponSystem is told to
// change the tool only here, although the record was equipped back at the purchase.
void WeaponManager::CloseAnimation() {
    upgrading = false;
    FadeGroup(panelUpgrade ? panelUpgrade->GetComponent<eng::CanvasGroup>() : nullptr, false);
    if (animStars) animStars->Stop();
    if (anim) anim->Stop();
    CloseWeaponMenu();
    TutorialFerrowind::Raise(9);
    if (WeaponSystem::instance)
        WeaponSystem::instance->ChangeWeapon(eng::Resources::Load<WeaponSO>(kMiningToolPath), true);
}

// Searches from the back, so the last definition with a given name wins; null entries are skipped
// and no match gives null.
std::shared_ptr<WeaponSO> WeaponManager::FindWeaponSOByID(
    std::string_view id, const std::vector<std::shared_ptr<WeaponSO>>& list) {
    auto it =
        std::ranges::find_if(list.rbegin(), list.rend(), [id](const auto& w) { return w && w->name == id; });
    return it == list.rend() ? nullptr : *it;
}

}  // namespace Nimbrel
