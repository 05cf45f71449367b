/*
 * Runs a staged tutorial whose progress is a number in the player's record. Requests go through
 * UpdateTutorial, which checks the order; Accept then saves the number, copies it to tutorialStage
 * and starts SetTutorialActive to show the stage. Showing a stage pauses the game, hides the
 * panels, and then opens one, starts a reveal or lets the game go on. Some stages are raised from
 * inside: closing the first panel leads to 1, the coin count to 11, and the unlock reveals to 7
 * and 10. The menu buttons are redrawn from tutorialStage, so it must be set before they are
 * refreshed.
 */
#include "game/tutorial/TutorialFerrowind.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/PauseOwner.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/home/BaseCampManager.h"
#include "game/home/CardPulse.h"
#include "game/home/StatusRequest.h"
#include "game/meta/LevelUpManager.h"
#include "game/meta/WeaponManager.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr int kFirstCloseDelayMs = 1500;
constexpr int kShopRevealDelayMs = 1000;
constexpr int kStage11Coins = 1000;
constexpr float kOffScreenX = -1500;
constexpr float kDialogTiltDegrees = 10;
constexpr float kHandBelow = 100;
constexpr float kHandBounce = 20;
constexpr float kHandBounceSeconds = 0.35f;
constexpr int kDeveloperProducts = 999;
constexpr int kDeveloperCoins = 99999;
constexpr int kSkipCoins = 1000;
constexpr int kDeveloperLevel = 10;
constexpr size_t kDeveloperPickaxes = 9;
constexpr eng::Color kLockedIcon{0.5f, 0.5f, 0.5f, 1};
constexpr std::array<const char*, 8> kProducts = {"Brick",       "Copper Ingot",   "Iron Ingot",
                                                  "Gold Nugget", "Titanium Ingot", "Cut Diamond",
                                                  "Coral Block", "Obsidian Block"};

eng::GameObject* ObjectOf(const eng::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

// The scene is recognised by its name, so renaming it switches off the menu buttons' refresh and
// the resumed reveals.
bool InFirstWorld() {
    return eng::SceneManager::GetActiveScene().name() == "Gameplay 1";
}

}  // namespace

void TutorialFerrowind::Awake() {
    Instance = this;
}

void TutorialFerrowind::Start() {
    if (DATA::d) {
        PlayerData& record = DATA::d->playerData;
        if (record.tutorialStage > maxTutorialStage && !record.tutorialFinish) {
            eng::Log::Warning("Tutorial: saved stage " + std::to_string(record.tutorialStage) +
                              " is past the last; counted as finished");
            record.tutorialFinish = true;
            DATA::d->SaveData();
        }
        tutorialStage = record.tutorialStage;
    }
    CheckPickaxeShopArrowTutorial11Button();
    ResumeReveal();
}

// A world left between a reveal's start and its end would keep its menu locked for good: the
// reveal runs again.
void TutorialFerrowind::ResumeReveal() {
    if (!DATA::d || DATA::d->playerData.tutorialFinish || !InFirstWorld()) return;
    const PlayerData& record = DATA::d->playerData;
    // UnlockMenu raises the stage only at its end, so a saved 6 at level 2 or more, or a saved 9,
    // means that the reveal has not run through. At level 1, stage 6 is left as it is.
    if (record.tutorialStage == 6 && record.level >= 2) UnlockPickaxeMenu();
    if (record.tutorialStage == 9) UnlockShopMenu();
}

void TutorialFerrowind::Update() {
    if (DATA::d) {
        const PlayerData& record = DATA::d->playerData;
        // Tested on every frame, yet it fires once: Accept writes 11 into the record, and the
        // stage is then no longer 10.
        if (record.tutorialStage == 10 && !record.tutorialFinish && record.currency.coin >= kStage11Coins)
            UpdateTutorial(11);
    }
    if (eng::Input::GetKeyDown(eng::KeyCode::K)) SkipTutorial();
    if (eng::Input::GetKeyDown(eng::KeyCode::U)) AddProductsKey();
    if (eng::Input::GetKeyDown(eng::KeyCode::Alpha2)) LevelTenKey();
}

void TutorialFerrowind::Raise(int stage) {
    if (Instance) Instance->UpdateTutorial(stage);
}

void TutorialFerrowind::UpdateTutorial(int stage) {
    if (!DATA::d || FinishedOrIgnored(stage)) return;
    const int saved = DATA::d->playerData.tutorialStage;
    // Stages advance one at a time, with two exceptions: 0 may be shown again while 0 is saved,
    // and 4 may be reached from any lower stage. With 2 saved, 3 and 4 pass and 5 is refused; with
    // 5 saved, 4 follows by this test but the next line turns it down as a step back.
    const bool follows = stage == saved + 1 || stage == 0 || (stage == 4 && saved != 4);
    if (saved > stage || !follows) return;
    eng::Log::Info("Tutorial Stage " + std::to_string(stage));
    Accept(stage);
}

// Answers true when the request needs no more work: the tutorial is over, or the request is for
// the last stage and is accepted right here. That stage skips the order test in UpdateTutorial.
// Needs DATA::d, which the caller has checked.
bool TutorialFerrowind::FinishedOrIgnored(int stage) {
    PlayerData& record = DATA::d->playerData;
    // Once finished, no stage shows again.
    if (record.tutorialFinish) return true;
    if (stage < maxTutorialStage) return false;
    record.tutorialFinish = true;
    Accept(stage);
    return true;
}

// Saves before showing, so a game closed while the panel is open comes back at this stage.
// tutorialStage is set before the task starts because HideAll redraws the buttons from it.
void TutorialFerrowind::Accept(int stage) {
    DATA::d->playerData.tutorialStage = stage;
    DATA::d->SaveData();
    tutorialStage = stage;
    StartTask(SetTutorialActive(stage));
}

// The request is held under this component, and Resume releases that same one. Resume leaves
// onTutorial as it is; the close handlers clear it themselves.
void TutorialFerrowind::Pause() {
    eng::PauseOwner::Request(*this, 0);
    onTutorial = true;
}

void TutorialFerrowind::Resume() {
    eng::PauseOwner::Release(*this);
}

eng::Task TutorialFerrowind::SetTutorialActive(int index) {
    // Refused before Pause, so that a wrong number cannot leave the game paused with nothing on
    // screen.
    if (index < 0 || index > 13) {
        eng::Log::Warning("Tutorial: no stage " + std::to_string(index) + " to show");
        co_return;
    }
    Pause();
    HideAll();
    switch (index) {
        case 0:
            ShowPanel(firstTimePlaying.get(), true);
            if (firstTimePlaying)
                SetUpCloseButtonFirstTime(firstTimePlaying->gameObject(), *firstTimePlaying);
            break;
        case 1:
        case 2:
        case 3:
        case 4: {
            const std::array<eng::CanvasGroup*, 4> panels = {tutorial1.get(), tutorial2.get(),
                                                             tutorial3.get(), tutorial4.get()};
            eng::CanvasGroup* panel = panels[static_cast<size_t>(index - 1)];
            ShowPanel(panel, true);
            if (!panel) break;
            StartTask(StartAnim(&panel->gameObject()));
            SetUpCloseButton(panel->gameObject(), *panel);
            break;
        }
        case 5:
            // The panel does not take touches, so that the controls underneath can be reached
            // while it shows; stages 7, 8 and 12 do the same.
            ShowPanel(tutorial5.get(), false);
            StartTask(StartAnim(ObjectOf(tutorial5.get())));
            break;
        case 6:
            Resume();
            if (requestGroup) requestGroup->transform().SetSiblingIndex(1);
            break;
        case 7:
            ShowPanel(tutorial7.get(), false);
            StartTask(StartAnim(ObjectOf(tutorial7.get())));
            StartTask(HandPointer(ObjectOf(tutorial7.get()), pickaxeMenuButton));
            break;
        case 8: {
            ShowPanel(tutorial8.get(), false);
            const auto* menu = Nimbrel::WeaponManager::Instance.get();
            StartTask(
                HandPointer(ObjectOf(tutorial8.get()), menu ? ObjectOf(menu->btnUpgrade.get()) : nullptr));
            break;
        }
        case 9:
            // The pause taken above lasts through this wait and the reveal; it ends when the
            // reveal raises stage 10, which resumes.
            co_await eng::Delay(kShopRevealDelayMs);
            UnlockShopMenu();
            break;
        case 10:
            Resume();
            break;
        case 11:
            ShowPanel(tutorial11.get(), true);
            CheckPickaxeShopArrowTutorial11Button();
            Tutorial11Extend();
            break;
        case 12: {
            ShowPanel(tutorial12.get(), false);
            StartTask(StartAnim(ObjectOf(tutorial12.get())));
            const auto* camp = BaseCampManager::Instance.get();
            StartTask(
                HandPointer(ObjectOf(tutorial12.get()), camp ? ObjectOf(camp->btnUpgrade.get()) : nullptr));
            break;
        }
        case 13:
            Resume();
            onTutorial = false;
            break;
        default:
            break;
    }
}

void TutorialFerrowind::ShowPanel(eng::CanvasGroup* group, bool blocks) {
    if (!group) return;
    // Stops a FadeOut still in progress, which would otherwise go on pulling alpha to 0 against
    // the new fade.
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, 1, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = blocks;
}

void TutorialFerrowind::FadeOut(eng::CanvasGroup* group) {
    if (!group) return;
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, 0, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = false;
}

void TutorialFerrowind::HideAll() {
    for (eng::CanvasGroup* group :
         {firstTimePlaying.get(), tutorial1.get(), tutorial2.get(), tutorial3.get(), tutorial4.get(),
          tutorial5.get(), tutorial7.get(), tutorial8.get(), tutorial11.get(), tutorial12.get()}) {
        if (!group) continue;
        // Without this a running fade would overwrite the zero alpha on its next step.
        eng::Tweens::Kill(*group);
        group->alpha = 0;
        group->blocksRaycasts = false;  // a hidden panel must not hold the touches under it
    }
    CheckPickaxeShopArrowTutorial11Button();
}

void TutorialFerrowind::SetUpCloseButton(eng::GameObject& panel, eng::CanvasGroup& group) {
    auto* close = PanelChildren::Component<eng::Button>(&panel, "Close");
    if (!close) return;
    // The same panel can be set up more than once; clearing first keeps one click from running the
    // handler twice.
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener(
        [self = eng::Ref<TutorialFerrowind>(this), group = eng::Ref<eng::CanvasGroup>(group)] {
            if (!self) return;
            SFXManager::PlayIfAny("Click");
            self->FadeOut(group.get());
            self->Resume();
            self->onTutorial = false;
        });
}

void TutorialFerrowind::SetUpCloseButtonFirstTime(eng::GameObject& panel, eng::CanvasGroup& group) {
    // Has to come first, because it removes all listeners and would take the one added below with
    // them. A click then runs both: the fade and resume, and the timed step to stage 1.
    SetUpCloseButton(panel, group);
    if (auto* close = PanelChildren::Component<eng::Button>(&panel, "Close"))
        close->onClick.AddListener([self = eng::Ref<TutorialFerrowind>(this)] {
            if (self) self->StartTask(self->CloseButtonFirstTime());
        });
}

eng::Task TutorialFerrowind::CloseButtonFirstTime() {
    co_await eng::Delay(kFirstCloseDelayMs);
    UpdateTutorial(1);
}

// Records a rect's position and size the first time it is asked about and returns that record from
// then on. The first call therefore has to come before anything moves the rect.
const TutorialFerrowind::Rest& TutorialFerrowind::RestOf(eng::RectTransform& rect) {
    auto known = std::ranges::find_if(rests, [&](const Rest& rest) { return rest.rect.get() == &rect; });
    if (known != rests.end()) return *known;
    return rests.emplace_back(Rest{&rect, rect.anchoredPosition, rect.sizeDelta});
}

eng::Task TutorialFerrowind::StartAnim(eng::Ref<eng::GameObject> panel) {
    if (!panel) co_return;
    eng::Ref<eng::Button> close = PanelChildren::Component<eng::Button>(panel.get(), "Close");
    // Held back until the entrance is under way, about 200 ms; without a Dialog or Character it is
    // given back at once, so the panel can still be closed.
    if (close) close->interactable = false;
    eng::Ref<eng::RectTransform> dialog = PanelChildren::Component<eng::RectTransform>(panel.get(), "Dialog");
    eng::Ref<eng::RectTransform> character =
        PanelChildren::Component<eng::RectTransform>(panel.get(), "Dialog/Character");
    if (!dialog || !character) {
        if (close) close->interactable = true;
        co_return;
    }
    // Remembered once: a replay that starts mid-way still returns them to where they belong.
    const eng::Vector2 dialogAt = RestOf(*dialog).position;
    const eng::Vector2 characterAt = RestOf(*character).position;
    co_await eng::Delay(1);
    // The panel may have been destroyed during a wait, so the references are tested again after
    // each one.
    if (!dialog || !character) co_return;
    for (eng::RectTransform* rect : {dialog.get(), character.get()}) {
        eng::Tweens::Kill(rect->gameObject());
        eng::Tweens::Kill(*rect);
        rect->anchoredPosition.x = kOffScreenX;
        rect->transform().SetLocalScale(eng::Vector3(0));
    }
    dialog->transform().SetLocalEulerAngles({0, 0, kDialogTiltDegrees});

    co_await eng::Delay(100);
    if (!dialog || !character) co_return;
    eng::Tween::AnchorPos(*character, characterAt, kFadeSeconds).SetUpdate(true);
    eng::Tween::Scale(character->transform(), 1, kFadeSeconds).SetUpdate(true);

    co_await eng::Delay(100);
    if (!dialog) co_return;
    // The dialog travels at scale 0 and grows only on arrival, while the character grows as it
    // slides. From the 10 degree tilt to 360 is a turn of 350 degrees that ends upright.
    eng::Tween::AnchorPos(*dialog, dialogAt, kFadeSeconds).SetUpdate(true).OnComplete([dialog] {
        if (!dialog) return;
        SFXManager::PlayIfAny("NPC");
        eng::Tween::Scale(dialog->transform(), 1, 0.3f).SetUpdate(true);
        eng::Tween::LocalRotateBeyond360(dialog->transform(), {0, 0, 360}, 0.3f)
            .SetEase(eng::Ease::OutElastic)
            .SetUpdate(true);
    });
    if (close) close->interactable = true;
}

eng::Task TutorialFerrowind::HandPointer(eng::Ref<eng::GameObject> panel, eng::Ref<eng::GameObject> target) {
    eng::Ref<eng::RectTransform> hand =
        PanelChildren::Component<eng::RectTransform>(panel.get(), "HandPointer");
    const auto* aim = target ? target->GetComponent<eng::RectTransform>() : nullptr;
    if (!hand || !aim) {
        eng::Log::Warning("Tutorial: a hand pointer has no hand or nothing to point at");
        co_return;
    }
    // A bounce left from an earlier showing would go on moving the hand away from the place set
    // below.
    eng::Tweens::Kill(*hand);
    // 100 reference pixels below the target's middle, wherever its pivot sits.
    const float scale = eng::RectTransform::ScaleFactorOf(*target);
    // With a scale of 2 and the target's centre at (500, 600), the hand goes to (500, 400).
    hand->SetScreenPosition(aim->GetScreenRect().center() - eng::Vector2(0, kHandBelow * scale));
    co_await eng::Delay(100);
    if (!hand) co_return;
    // Relative, so the 20 units are added to the place just set, and the hand swings between there
    // and 20 above it without end.
    eng::Tween::AnchorPos(*hand, {0, kHandBounce}, kHandBounceSeconds)
        .SetRelative()
        .SetSnapping()
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetUpdate(true);
}

// Shows stage 11 in two steps. Closing Tahap0 swaps in Tahap1 and leaves the game paused; closing
// Tahap1 fades the whole panel and resumes. StartAnim is given the step and not the panel, so it
// holds back that step's own Close button.
void TutorialFerrowind::Tutorial11Extend() {
    eng::GameObject* panel = ObjectOf(tutorial11.get());
    eng::GameObject* first = PanelChildren::Object(panel, "Tahap0");
    eng::GameObject* second = PanelChildren::Object(panel, "Tahap1");
    if (!first || !second) return;
    first->SetActive(true);
    second->SetActive(false);
    StartTask(StartAnim(first));
    if (auto* close = PanelChildren::Component<eng::Button>(first, "Close")) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self = eng::Ref<TutorialFerrowind>(this),
                                    first = eng::Ref<eng::GameObject>(first),
                                    second = eng::Ref<eng::GameObject>(second)] {
            if (!self || !first || !second) return;
            SFXManager::PlayIfAny("Click");
            first->SetActive(false);
            second->SetActive(true);
            self->StartTask(self->StartAnim(second));
        });
    }
    if (auto* close = PanelChildren::Component<eng::Button>(second, "Close")) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([self = eng::Ref<TutorialFerrowind>(this)] {
            if (!self) return;
            SFXManager::PlayIfAny("Click");
            self->FadeOut(self->tutorial11.get());
            self->Resume();
            self->onTutorial = false;
        });
    }
}

void TutorialFerrowind::UnlockPickaxeMenu() {
    StartTask(UnlockMenu(rewardPanelPickaxe, pickaxeMenuButton, 7));
}

void TutorialFerrowind::UnlockShopMenu() {
    StartTask(UnlockMenu(rewardPanelShop, shotMenuButton, 10));
}

// Plays the reveal and raises `stage` only after it. The waits add up to 400 + 800 + 2000 + 1000 +
// 500 = 4700 ms. Because the number moves last, a reveal cut short leaves the earlier stage saved,
// which is what ResumeReveal looks for.
eng::Task TutorialFerrowind::UnlockMenu(eng::Ref<eng::GameObject> panel, eng::Ref<eng::GameObject> button,
                                        int stage) {
    eng::Ref<eng::CanvasGroup> group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr;
    eng::Ref<eng::Image> icon = PanelChildren::Component<eng::Image>(panel.get(), "Icon");
    eng::Ref<eng::UIParticleEmitter> particles =
        PanelChildren::Component<eng::UIParticleEmitter>(panel.get(), "Anim");
    if (group) {
        eng::Tweens::Kill(*group);
        eng::Tween::Fade(*group, 1, kFadeSeconds).SetUpdate(true);
    }
    eng::Ref<eng::RectTransform> iconRect = icon ? icon->GetComponent<eng::RectTransform>() : nullptr;
    if (iconRect) {  // from where the scene put it, also on a second reveal
        const Rest& rest = RestOf(*iconRect);
        iconRect->anchoredPosition = rest.position;
        iconRect->sizeDelta = rest.size;
    }
    co_await eng::Delay(400);

    SFXManager::PlayIfAny("UnlockFeature");
    // The 0.4 s colour change and the 0.4 s punch after it fill the 800 ms wait.
    if (icon)
        eng::Tween::Color(*icon, eng::Color::White(), 0.4f).SetUpdate(true).OnComplete([icon] {
            if (icon)
                eng::Tween::PunchScale(icon->transform(), eng::Vector3(0.2f), 0.4f, 4, 1)
                    .SetEase(eng::Ease::OutQuad)
                    .SetUpdate(true);
        });
    co_await eng::Delay(800);

    PanelChildren::SetShown(panel.get(), "Keterangan", true);
    if (particles) particles->Play();
    co_await eng::Delay(2000);

    if (particles) particles->Stop();
    const auto* aim = button ? button->GetComponent<eng::RectTransform>() : nullptr;
    const auto* aimIcon = PanelChildren::Component<eng::RectTransform>(button.get(), "Icon");
    if (iconRect && aim) {
        const float scale = eng::RectTransform::ScaleFactorOf(*button);
        // The screen distance is divided by the scale to get anchored units. With a scale of 2, an
        // icon at screen (400, 300) and a button centred at (1000, 100), the icon moves by (300,
        // -100).
        const eng::Vector2 to =
            iconRect->anchoredPosition + (aim->GetScreenRect().center() - iconRect->screenPosition()) / scale;
        eng::Tween::AnchorPos(*iconRect, to, 1).SetEase(eng::Ease::OutQuad).SetUpdate(true);
        if (aimIcon)
            eng::Tween::Size(*iconRect, aimIcon->sizeDelta, 1).SetEase(eng::Ease::OutQuad).SetUpdate(true);
    }
    co_await eng::Delay(1000);

    if (group) {
        eng::Tweens::Kill(*group);
        eng::Tween::Fade(*group, 0, kFadeSeconds).SetUpdate(true);
    }
    co_await eng::Delay(500);

    UpdateTutorial(stage);
    CheckPickaxeShopArrowTutorial11Button();
    onTutorial = false;
}

void TutorialFerrowind::Tutorial8ExtendExtend() {
    if (!tutorial8) return;
    eng::Tweens::Kill(*tutorial8);
    tutorial8->alpha = 0;
    tutorial8->blocksRaycasts = false;
}

void TutorialFerrowind::PickaxeMenuClosed() {
    if (!DATA::d || DATA::d->playerData.tutorialFinish) return;
    const int saved = DATA::d->playerData.tutorialStage;
    // At other stages the pause may belong to another panel, for instance that of stage 11, and
    // this call must not end it.
    if (saved != 7 && saved != 8) return;
    Tutorial8ExtendExtend();
    Resume();
    onTutorial = false;
}

void TutorialFerrowind::CheckPickaxeShopArrowTutorial11Button() {
    if (!InFirstWorld()) return;
    // The pickaxe menu opens at stage 7 and the shop at 10, so at stage 8 one is drawn open and
    // the other locked.
    UnlockButton(pickaxeMenuButton.get(), tutorialStage > 6);
    UnlockButton(shotMenuButton.get(), tutorialStage > 9);
    const bool stage11 = tutorialStage == 11;
    if (arrowTutorial11) arrowTutorial11->SetActive(stage11);
    for (eng::GameObject* button : {pickaxeMenuButton.get(), shotMenuButton.get()})
        if (auto* b = button ? button->GetComponent<eng::Button>() : nullptr) b->interactable = !stage11;
}

void TutorialFerrowind::UnlockButton(eng::GameObject* button, bool isUnlock) {
    if (!button) return;
    if (auto* b = button->GetComponent<eng::Button>()) b->interactable = isUnlock;
    if (auto* icon = PanelChildren::Component<eng::Image>(button, "Icon"))
        icon->color = isUnlock ? eng::Color::White() : kLockedIcon;
    if (auto* pulse = button->GetComponent<CardPulse>()) {
        if (isUnlock)
            pulse->Play();
        else
            pulse->Pause();
    }
    PanelChildren::SetShown(button, "LevelBadge", !isUnlock);
    PanelChildren::SetShown(button, "Lock", !isUnlock);
}

void TutorialFerrowind::SkipTutorial() {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    record.tutorialFinish = true;
    record.tutorialStage = maxTutorialStage;
    // Set before HideAll, which redraws the buttons from it.
    tutorialStage = maxTutorialStage;
    Resume();
    onTutorial = false;
    HideAll();
    record.level = 2;
    record.levelBaseCamp = 2;
    record.ModifyCoin(kSkipCoins);
    std::vector<MyWeapon>& pickaxes = record.myWeapons;
    // The second pickaxe of the ladder, or the only one there is.
    const size_t equip = pickaxes.size() < 2 ? 0 : 1;
    if (pickaxes.size() < 2)
        eng::Log::Warning("Tutorial skip: " + std::to_string(pickaxes.size()) +
                          " pickaxe records, no second one to equip");
    // With 3 records this equips index 1, with 1 record index 0, and with none nothing. The others
    // are cleared first so that exactly one stays equipped.
    if (equip < pickaxes.size()) {
        for (MyWeapon& pickaxe : pickaxes) pickaxe.isEquip = false;
        pickaxes[equip].isEquip = pickaxes[equip].isUnlock = pickaxes[equip].isActive = true;
    }
    // Saved before the reload, after which Start reads the stage from the record again.
    DATA::d->SaveData();
    eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name());
}

void TutorialFerrowind::TutorialCompleteFirstRequest() {
    eng::GameObject* cards = PanelChildren::Object(requestGroup.get(), "Content");
    if (!cards) return;
    // Stops at the first card that can be claimed, so a call shows one hand even when several are
    // ready; cards without the expected parts are passed over.
    for (eng::Transform* card : cards->transform().children()) {
        eng::GameObject* parent = PanelChildren::Object(&card->gameObject(), "Parent");
        auto* status = parent ? parent->GetComponent<StatusRequest>() : nullptr;
        if (!status || !status->isCanClaim) continue;
        PanelChildren::SetShown(parent, "HandTutorial", true);
        return;
    }
}

void TutorialFerrowind::AddProductsKey() {
    if (!DATA::d) return;
    for (const char* name : kProducts) {
        // A product already held grows by 999, so 5 becomes 1004; one not held gets a new record.
        if (Storage* owned = DATA::d->FindHasilOlah(name))
            owned->amount += kDeveloperProducts;
        else
            DATA::d->playerData.hasilOlah.push_back({name, kDeveloperProducts, true});
    }
}

void TutorialFerrowind::LevelTenKey() {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    record.level = kDeveloperLevel;
    record.ModifyCoin(kDeveloperCoins);
    // Capped at the records there are: with 12 the first 9 are unlocked and index 8 is equipped,
    // with 4 all are unlocked and index 3 is equipped, and with none the loop does not run.
    const size_t count = std::min(kDeveloperPickaxes, record.myWeapons.size());
    for (MyWeapon& pickaxe : record.myWeapons) pickaxe.isEquip = false;
    for (size_t i = 0; i < count; ++i) {
        record.myWeapons[i].isUnlock = record.myWeapons[i].isActive = true;
        record.myWeapons[i].isEquip = i + 1 == count;
    }
    if (LevelUpManager::Instance) LevelUpManager::Instance->OpenPanel(true);
}
