/*
 * Keeps the relic list in step with the player's saved records, lets one relic be equipped at a
 * time and sells a random locked one for gold soul. Init rebuilds the rows and gathers the locked
 * relics into yangBelumDidapat, the pool UnlockRelic draws from. The drawn relic is held in
 * pilihan while Spin reveals it and, after CloseAnim, FlyToRow moves the card to its row. The
 * phase field orders these steps, and record changes are saved before the rows are rebuilt.
 */
#include "game/dream/RelicManager.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/IconManager.h"
#include "game/core/Notice.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"

namespace Nimbrel {

namespace {

using PanelChildren::SetShown;
namespace Parts = PanelChildren;

constexpr float kFadeSeconds = 0.2f;
constexpr float kCardHideSeconds = 0.1f;
constexpr int kCardDelayMs = 200;
constexpr float kSpinSeconds = 2;
// Must match kSpinSeconds, as kFlyMs must match kFlySeconds: the tasks wait by these delays and do
// not await the tweens themselves.
constexpr int kSpinMs = 2000;
constexpr float kSpinDegrees = 3240;  // nine turns
constexpr float kFlySeconds = 0.4f;
constexpr int kFlyMs = 400;
constexpr const char* kLockedTitle = "??????";

void SetText(eng::GameObject& parent, std::string_view path, const std::string& text) {
    if (auto* label = Parts::Component<eng::Text>(parent, path)) label->text = text;
}

}  // namespace

void RelicManager::Awake() {
    Instance = this;
}

// The definitions load first because every later step looks them up. KeepOneEquipped runs before
// InitMyRelic, whose save also stores its corrections, and Init comes after both so that the rows
// show the repaired records.
void RelicManager::Start() {
    relicSOs = eng::Resources::LoadAll<RelicSO>("Relic");
    if (relicSOs.empty()) eng::Log::Warning("RelicManager: no relic definitions under Relic");
    ReportUnknownEntries();
    KeepOneEquipped();
    InitMyRelic();
    Init();
    if (btnUnlock) {
        SetText(*btnUnlock, "txtCostUnlock", std::to_string(kPrice));
        if (auto* picture = Parts::Component<eng::Image>(*btnUnlock, "Icon"))
            if (IconManager::Instance) picture->sprite = IconManager::Instance->goldSoul;
    }
    if (animGacha)
        if (auto* group = Parts::Component<eng::RectTransform>(*animGacha, "Group")) {
            // The card's resting place and width are taken before any draw moves it; Spin scales
            // from this width and ResetCard restores both.
            posGroup = eng::Vector3(group->anchoredPosition.x, group->anchoredPosition.y, 0);
            cardWidth = group->sizeDelta.x;
        }
}

// The returned pointer is owned by relicSOs, so it must not be kept beyond a reload of that list.
const RelicSO* RelicManager::Definition(std::string_view id) const {
    auto it = std::find_if(relicSOs.begin(), relicSOs.end(), [id](const auto& r) { return r->name == id; });
    return it == relicSOs.end() ? nullptr : it->get();
}

void RelicManager::ReportUnknownEntries() const {
    if (!DATA::d) return;
    for (const MyRelic& mr : DATA::d->playerData.myRelic)
        if (!Definition(mr.ID))
            eng::Log::Warning("saved relic '" + mr.ID +
                              "' is not in the catalogue; kept in the save, not used");
}

// A save may hold more than one equipped relic: the first unlocked one with a definition stays.
void RelicManager::KeepOneEquipped() {
    if (!DATA::d) return;
    bool kept = false;
    for (MyRelic& mr : DATA::d->playerData.myRelic) {
        if (!mr.isEquip) continue;
        // With a locked A, then unlocked B and C all marked equipped and defined, A fails the
        // test, B is kept and C is cleared.
        if (!kept && mr.isUnlock && Definition(mr.ID)) {
            kept = true;
            continue;
        }
        mr.isEquip = false;
        eng::Log::Warning("RelicManager: relic '" + mr.ID + "' was equipped as well; unequipped");
    }
}

void RelicManager::InitMyRelic() {
    if (!DATA::d) return;
    // Each definition without a record gets a locked, unequipped one; existing records keep their
    // state, so running this again adds nothing.
    for (const auto& r : relicSOs)
        if (!DATA::d->FindMyRelic(r->name)) DATA::d->playerData.myRelic.push_back({r->name, false, false});
    DATA::d->SaveData();
}

void RelicManager::OpenRelic(bool isOpen) {
    SFXManager::PlayIfAny("Click");
    FadePanel(relicPanel.get(), isOpen ? 1.0f : 0.0f, kFadeSeconds);
}

// Run this after any change to a record: the row pictures, the equipped marks, the pool of locked
// relics and the unlock button's state are all derived here and not updated elsewhere.
void RelicManager::Init() {
    yangBelumDidapat.clear();
    if (!content) return;
    const std::vector<eng::Transform*> rows = content->transform().children();
    for (eng::Transform* row : rows) {
        row->gameObject().SetActive(false);  // out of the layout before the deferred destroy
        eng::Object::Destroy(row->gameObject());
    }
    for (const auto& r : relicSOs) {
        eng::GameObject* row = eng::Instantiate(relicPrefabs, &content->transform());
        if (!row) {
            eng::Log::Error("RelicManager: no row template '" + relicPrefabs + "'");
            return;
        }
        SetUpRow(*row, r, DATA::d ? DATA::d->FindMyRelic(r->name) : nullptr);
    }
    if (btnUnlock)
        if (auto* button = btnUnlock->GetComponent<eng::Button>())
            button->interactable = !yangBelumDidapat.empty();
}

void RelicManager::SetUpRow(eng::GameObject& row, const std::shared_ptr<RelicSO>& r, const MyRelic* mr) {
    // The row carries the relic's name so that RowOf can find it later.
    row.SetName(r->name);
    row.transform().SetLocalScale(eng::Vector3(1));
    const bool unlocked = mr && mr->isUnlock;
    auto* picture = Parts::Component<eng::Image>(row, "Icon");
    if (picture) {
        picture->sprite = r->icon;
        picture->color = unlocked ? eng::Color::White() : eng::Color::Black();
    }
    SetShown(row, "Equip", mr && mr->isEquip);
    SetText(row, "txtTitle", unlocked ? r->nama : kLockedTitle);
    auto* button = row.GetComponent<eng::Button>();
    if (button) {
        button->onClick.RemoveAllListeners();
        button->interactable = unlocked;
    }
    // A locked relic, or one without a record, shows as a black icon with a masked title, cannot
    // be pressed and joins the draw pool.
    if (!unlocked) {
        yangBelumDidapat.push_back(r);
        return;
    }
    // The listener holds the definition by shared pointer, so it stays valid for as long as the
    // row can be pressed.
    if (button)
        button->onClick.AddListener([self = eng::Ref<RelicManager>(this), r] {
            if (self) self->Click(*r);
        });
}

eng::GameObject* RelicManager::RowOf(std::string_view id) const {
    if (!content) return nullptr;
    for (eng::Transform* child : content->transform().children()) {
        eng::GameObject& row = child->gameObject();
        // Destruction is deferred, so just after Init an old row may still sit beside the new one
        // under the same name; the old one is passed over.
        if (row.name() == id && !row.IsDestroying()) return &row;
    }
    return nullptr;
}

void RelicManager::Click(const RelicSO& r) {
    MyRelic* mr = DATA::d ? DATA::d->FindMyRelic(r.name) : nullptr;
    if (!mr) return;
    SFXManager::PlayIfAny("ClickTalent");
    FadePanel(panel.get(), 1, kFadeSeconds);
    if (txtTitle) txtTitle->text = r.nama;
    if (icon) icon->sprite = r.icon;
    if (txtDesc) txtDesc->text = r.desc;
    if (!btnEquip) return;
    // The state is fixed when the panel opens, so the press does what the label says.
    const bool equipped = mr->isEquip;
    SetText(*btnEquip, "txt", equipped ? "Unequip" : "Equip");
    auto* button = btnEquip->GetComponent<eng::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The record is looked up on the press: its list may have grown since.
    button->onClick.AddListener([self = eng::Ref<RelicManager>(this), id = r.name, equipped] {
        MyRelic* target = self && DATA::d ? DATA::d->FindMyRelic(id) : nullptr;
        if (!target) return;
        if (equipped)
            self->Unequip(*target);
        else
            self->Equip(*target);
    });
}

void RelicManager::Equip(MyRelic& mr) {
    if (!DATA::d) return;
    // All marks are cleared before the new one is set; the other way round, the loop would clear
    // mr too, as it belongs to the same list.
    for (MyRelic& other : DATA::d->playerData.myRelic) other.isEquip = false;
    mr.isEquip = true;
    SFXManager::PlayIfAny("EquipRelic");
    DATA::d->SaveData();
    CloseDetail();
    Init();
}

void RelicManager::Unequip(MyRelic& mr) {
    mr.isEquip = false;
    SFXManager::PlayIfAny("UnequipRelic");
    if (DATA::d) DATA::d->SaveData();
    CloseDetail();
    Init();
}

void RelicManager::CloseDetail() {
    FadePanel(panel.get(), 0, kFadeSeconds);
}

// Both refusals come before the charge, so a refused draw costs nothing. The result is chosen,
// recorded and saved before the animation starts, which means that leaving midway loses neither
// the payment's relic nor its record.
void RelicManager::UnlockRelic() {
    if (IsDrawing() || !DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    if (yangBelumDidapat.empty()) {
        if (Notice::notice) Notice::notice->NotifUp("Notice!", "You already own every relic!");
        return;
    }
    if (record.currency.goldSoul < kPrice) {
        if (Notice::notice) Notice::notice->NotifUp("Notice!", "Your gold soul is not enough!");
        return;
    }
    record.ModifyGoldSoul(-kPrice);
    if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->Refresh();
    pilihan = yangBelumDidapat[eng::Random::Range(0, static_cast<int>(yangBelumDidapat.size()))];
    if (MyRelic* mr = DATA::d->FindMyRelic(pilihan->name)) mr->isUnlock = true;
    DATA::d->SaveData();
    // The phase runs from spinning to shown to closing and back to idle. The pool still contains
    // the drawn relic until CloseAnim calls Init.
    phase = Phase::spinning;
    StartTask(Spin());
}

// Fills the card while its cover still hides it, fades the overlay in, spins the card to the
// centre of its anchor, then lifts the cover and offers the close button.
eng::Task RelicManager::Spin() {
    if (!animGacha) co_return;
    eng::GameObject& overlay = *animGacha;
    SetText(overlay, "Group/Relic/txtTitle", pilihan->nama);
    if (auto* picture = Parts::Component<eng::Image>(overlay, "Group/Relic/Icon"))
        picture->sprite = pilihan->icon;
    FadePanel(&overlay, 1, kFadeSeconds);
    if (auto* bg = Parts::Component<eng::CanvasGroup>(overlay, "BG"))
        eng::Tween::Fade(*bg, 1, kFadeSeconds).SetUpdate(true);
    co_await eng::Delay(kCardDelayMs);

    if (eng::GameObject* group = Parts::Object(overlay, "Group"))
        if (auto* rect = group->GetComponent<eng::RectTransform>()) {
            // The canvas draws no turn, so the card's width follows it: edge-on, it is a sliver.
            const eng::Vector2 from = rect->anchoredPosition;
            const float yaw = group->transform().localEulerAngles().y;
            // One progress value drives turn, place and width together. Starting from yaw 0, an
            // angle of 60 degrees gives half the width and 90 gives none; at t = 1 the angle is
            // 3240, a whole number of turns, so the card ends face-on at full width and at
            // anchored position zero.
            eng::Tween::Float(
                0, 1, kSpinSeconds,
                [group = eng::Ref<eng::GameObject>(group), from, yaw, width = cardWidth](float t) {
                    if (!group) return;
                    const float angle = yaw + kSpinDegrees * t;
                    group->transform().SetLocalEulerAngles({0, angle, 0});
                    auto* card = group->GetComponent<eng::RectTransform>();
                    card->anchoredPosition = from * (1 - t);
                    card->sizeDelta.x = width * std::abs(std::cos(angle * eng::Mathf::Deg2Rad));
                })
                .SetEase(eng::Ease::OutCirc)
                .SetUpdate(true);
        }
    co_await eng::Delay(kSpinMs);

    SFXManager::PlayIfAny("UnlockRelic");
    SetShown(overlay, "Group/Cover", false);
    if (auto* burst = Parts::Component<eng::UIParticleEmitter>(overlay, "Anim")) burst->Play();
    SetShown(overlay, "ButtonClose", true);
    SetShown(overlay, "BG/txt", true);
    // Set last, because CloseAnim ignores presses until the reveal is complete.
    phase = Phase::shown;
}

void RelicManager::CloseAnim() {
    if (phase != Phase::shown) return;
    // Leaving the shown phase at once makes a second press do nothing.
    phase = Phase::closing;
    // The rows are rebuilt before the flight so that the card lands on the relic's unlocked row.
    Init();
    SFXManager::PlayIfAny("ClickTalent");
    if (animGacha) {
        if (auto* burst = Parts::Component<eng::UIParticleEmitter>(*animGacha, "Anim")) burst->Stop();
        if (auto* bg = Parts::Component<eng::CanvasGroup>(*animGacha, "BG"))
            eng::Tween::Fade(*bg, 0, kFadeSeconds).SetUpdate(true);
        SetShown(*animGacha, "BG/txt", false);
        SetShown(*animGacha, "ButtonClose", false);
    }
    StartTask(FlyToRow());
}

eng::Task RelicManager::FlyToRow() {
    co_await eng::Delay(kCardDelayMs);
    auto* card = animGacha ? Parts::Component<eng::RectTransform>(*animGacha, "Group") : nullptr;
    eng::GameObject* row = pilihan ? RowOf(pilihan->name) : nullptr;
    auto* target = row ? row->GetComponent<eng::RectTransform>() : nullptr;
    if (card && target) {
        const float scale = eng::RectTransform::ScaleFactorOf(card->gameObject());
        // Screen distances are divided by the canvas scale to get anchored units: centres 300
        // pixels apart at a scale of 1.5 need a move of 200.
        const eng::Vector2 offset =
            (target->GetScreenRect().center() - card->GetScreenRect().center()) / scale;
        eng::Tween::AnchorPos(*card, card->anchoredPosition + offset, kFlySeconds).SetUpdate(true);
    } else {
        // The delays and the reset below still run in this case, so the phase returns to idle and
        // another draw can follow.
        eng::Log::Warning("RelicManager: no row for the drawn relic; the card stays");
    }
    co_await eng::Delay(kFlyMs);
    FadePanel(animGacha.get(), 0, kCardHideSeconds);
    ResetCard();
    phase = Phase::idle;
}

// Puts the card back as the next Spin expects it: resting place, full width, no turn and cover on.
void RelicManager::ResetCard() {
    if (!animGacha) return;
    if (eng::GameObject* group = Parts::Object(*animGacha, "Group")) {
        if (auto* rect = group->GetComponent<eng::RectTransform>()) {
            // Tweens are stopped before the values are written, or one still running could
            // overwrite them.
            eng::Tweens::Kill(*rect);
            rect->anchoredPosition = {posGroup.x, posGroup.y};
            rect->sizeDelta.x = cardWidth;
        }
        group->transform().SetLocalRotation(eng::IdentityRotation());
    }
    SetShown(*animGacha, "Group/Cover", true);
}

// An earlier fade on the same group is stopped first so that opening and closing do not pull
// against each other. Input follows the target alpha at once, so a closing panel stops taking
// presses before it has faded out. An object without a CanvasGroup is left alone.
void RelicManager::FadePanel(eng::GameObject* object, float alpha, float seconds) {
    auto* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) return;
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, alpha, seconds).SetUpdate(true);
    group->blocksRaycasts = alpha > 0;
    group->interactable = alpha > 0;
}

}  // namespace Nimbrel
