#include "game/dream/AnimUnlocked.h"

#include <array>
#include <utility>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/tutorial/TutorialManager.h"

namespace Nimbrel {

namespace {

constexpr std::array<const char*, 3> kMapNames = {"MAP I", "MAP II", "MAP III"};
constexpr std::array<const char*, 3> kStars = {"Star", "Star1", "Star2"};

eng::GameObject* Found(eng::GameObject& overlay, const char* name) {
    eng::GameObject* child = PanelChildren::Object(overlay, name);
    if (!child) eng::Log::Warning(std::string("AnimUnlocked: the overlay has no '") + name + "'");
    return child;
}

void ScaleNow(const eng::Ref<eng::GameObject>& object, float scale) {
    if (!object) return;
    eng::Tweens::Kill(object->transform());
    object->transform().SetLocalScale(eng::Vector3(scale));
}

eng::Tween ScaleIn(eng::GameObject& object, float to, float seconds) {
    eng::Tweens::Kill(object.transform());
    return eng::Tween::Scale(object.transform(), to, seconds);
}

// Where a flying item lands: a widget's pivot, or a world object's point on screen.
std::optional<eng::Vector2> ScreenPointOf(eng::GameObject& target) {
    if (auto* rect = target.GetComponent<eng::RectTransform>()) return rect->screenPosition();
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return std::nullopt;
    const eng::Vector3 point = camera->WorldToScreenPoint(target.transform().position());
    return eng::Vector2(point.x, point.y);
}

}  // namespace

void AnimUnlocked::Awake() {
    instance = this;
}

void AnimUnlocked::Start() {
    LookUpChildren();
    ShowPendingReveal();
}

void AnimUnlocked::LookUpChildren() {
    if (!animUnlocked) animUnlocked = GetComponent<eng::CanvasGroup>();
    if (!animUnlocked) {
        eng::Log::Error("AnimUnlocked: no overlay to show");
        return;
    }
    eng::GameObject& overlay = animUnlocked->gameObject();
    ribbon = Found(overlay, "Ribbon");
    relic = Found(overlay, "Relic");
    weapon = Found(overlay, "Weapon");
    map = Found(overlay, "Map");
    difficulty = Found(overlay, "Difficulty");
    txtUnlocked = Found(overlay, "txtUnlocked");
    tap = Found(overlay, "tap");
    buttonClose = Found(overlay, "ButtonClose");
    if (eng::GameObject* burst = Found(overlay, "BurstAnim"))
        burstAnim = burst->GetComponent<eng::UIParticleEmitter>();
    Disarm();
}

void AnimUnlocked::ShowPendingReveal() {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    // Cleared and saved as the reveal starts, so it shows once even if the game stops during it.
    if (record.unlockedNewDifficulty) {
        SetRibbonLabel(CurrencyUI::GetNameDifficulty(record.difficulty));
        SetUnlockedText("<color=yellow>Difficulty </color>Unlocked");
        RunAnimUnlockMapOrDiff("difficulty");
        record.unlockedNewDifficulty = false;
        DATA::d->SaveData();
    } else if (record.unlockedNewMap) {
        SetRibbonLabel(MapName(record.playerMap));
        SetUnlockedText("<color=yellow>Unlocked</color> ");
        RunAnimUnlockMapOrDiff("map");
        record.unlockedNewMap = false;
        DATA::d->SaveData();
    }
}

std::string AnimUnlocked::MapName(int playerMap) {
    if (playerMap < 0 || playerMap >= static_cast<int>(kMapNames.size())) return "";
    return kMapNames[static_cast<size_t>(playerMap)];
}

void AnimUnlocked::RunAnimUnlockMapOrDiff(const std::string& what) {
    AnimUnlockMapDifficulty(what == "map" ? map.get() : difficulty.get());
}

void AnimUnlocked::AnimUnlockMapDifficulty(eng::GameObject* item) {
    RunOrWait([this, item = eng::Ref<eng::GameObject>(item)] {
        open = true;
        ShowOverlay(true);
        HideCaptions();
        StartTask(LockBurst(item, std::nullopt, [this, item] { CloseAnim(item.get()); }));
    });
}

void AnimUnlocked::CloseAnim(eng::GameObject* item) {
    Disarm();
    SFXManager::PlayIfAny("Click");
    HideCaptions();
    Hide(item);
    ShowOverlay(false);
    Closed();
}

void AnimUnlocked::Unlock() {
    RunOrWait([this] {
        open = true;
        ShowOverlay(true);
        HideCaptions();
        SetRibbonLabel("New Feature");
        if (DATA::d) {
            DATA::d->playerData.ModifyGem(kFeatureGems);
            if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->Refresh();
            DATA::d->SaveData();
        }
        StartTask(LockBurst(weapon, "<color=yellow>Weapon</color> Unlocked", [this] { TapUnlockRelic(); }));
    });
}

void AnimUnlocked::TapUnlockRelic() {
    Disarm();
    StartTask(TapUnlockRelicSteps());
}

eng::Task AnimUnlocked::TapUnlockRelicSteps() {
    HideCaptions();
    co_await FlyAway(weapon, weaponTarget);
    co_await LockBurst(relic, "<color=yellow>Relic</color> Unlocked", [this] { Close(); });
}

void AnimUnlocked::Close() {
    Disarm();
    StartTask(CloseSteps());
}

eng::Task AnimUnlocked::CloseSteps() {
    SFXManager::PlayIfAny("Click");
    HideCaptions();
    co_await FlyAway(relic, relicTarget);
    ShowOverlay(false);
    if (TutorialManager::tutorialManager) {
        TutorialManager::tutorialManager->EnableDreamMenu();
    } else {
        eng::Log::Info(
            "AnimUnlocked: no home tutorial in this scene; the dream home's areas stay as they are");
    }
    Closed();
}

eng::Task AnimUnlocked::LockBurst(eng::Ref<eng::GameObject> item, std::optional<std::string> text,
                                  std::function<void()> next) {
    Disarm();
    if (!item) {
        eng::Log::Warning("AnimUnlocked: no item to reveal; the close button moves on at once");
        Arm(std::move(next));
        co_return;
    }
    item->SetActive(true);
    eng::GameObject* lock = PanelChildren::Object(*item, "Lock");
    if (lock) {
        eng::Transform& shaken = lock->transform();
        eng::Tweens::Kill(shaken);
        eng::Tween::ShakeRotation(shaken, kShakeSeconds, eng::Vector3(kShakeStrength), kShakeVibrato,
                                  kShakeRandomness, true);
        eng::Tween::Scale(shaken, kLockScale, kShakeSeconds).SetEase(eng::Ease::InExpo);
    }
    co_await eng::Delay(kBurstMilliseconds);
    if (!item) co_return;

    SFXManager::PlayIfAny("Unlocked");
    if (burstAnim) burstAnim->Play();
    if (auto* image = item->GetComponent<eng::Image>()) image->color = eng::Color::White();
    if (auto* fade = lock ? lock->GetComponent<eng::CanvasGroup>() : nullptr) {
        eng::Tweens::Kill(*fade);
        eng::Tween::Fade(*fade, 0, kFadeSeconds);
    }
    if (ribbon) ScaleIn(*ribbon, 1, kShowSeconds).SetEase(eng::Ease::InExpo);
    if (txtUnlocked) ScaleIn(*txtUnlocked, 1, kShowSeconds).SetEase(eng::Ease::InExpo);
    if (text) SetUnlockedText(*text);
    if (tap) ScaleIn(*tap, 1, kShowSeconds).SetEase(eng::Ease::InExpo);
    for (const char* name : kStars)
        if (eng::GameObject* star = PanelChildren::Object(*item, name))
            ScaleIn(*star, 1, kTwinkleSeconds).SetLoops(-1, eng::LoopType::Yoyo);

    co_await eng::Delay(kWireMilliseconds);
    if (tap) ScaleIn(*tap, kTapPulse, kTwinkleSeconds).SetLoops(-1, eng::LoopType::Yoyo);
    Arm(std::move(next));
}

eng::Task AnimUnlocked::FlyAway(eng::Ref<eng::GameObject> item, eng::Ref<eng::GameObject> target) {
    auto* rect = item ? item->GetComponent<eng::RectTransform>() : nullptr;
    const eng::Vector2 home = rect ? rect->anchoredPosition : eng::Vector2(0);
    const std::optional<eng::Vector2> to = target ? ScreenPointOf(*target) : std::nullopt;
    if (rect && to) {
        const float perPixel = eng::RectTransform::ScaleFactorOf(*item);
        const eng::Vector2 offset = (*to - rect->screenPosition()) / (perPixel > 0 ? perPixel : 1.0f);
        eng::Tween::AnchorPos(*rect, home + offset, kFlySeconds).SetEase(eng::Ease::InExpo);
    } else if (item) {
        eng::Log::Warning("AnimUnlocked: nowhere to fly '" + item->name() + "' to; it fades where it is");
    }
    co_await eng::Delay(kFlyMilliseconds);
    Hide(item.get());
    // Back in place for another reveal.
    if (item && rect) {
        eng::Tweens::Kill(*rect);
        rect->anchoredPosition = home;
    }
}

void AnimUnlocked::Hide(eng::GameObject* item) {
    if (item) item->SetActive(false);
}

void AnimUnlocked::RunOrWait(std::function<void()> reveal) {
    if (open) {
        waiting.push_back(std::move(reveal));
        return;
    }
    reveal();
}

void AnimUnlocked::Closed() {
    open = false;
    if (waiting.empty()) return;
    std::function<void()> next = std::move(waiting.front());
    waiting.pop_front();
    next();
}

void AnimUnlocked::ShowOverlay(bool shown) {
    if (!animUnlocked) return;
    eng::Tweens::Kill(*animUnlocked);
    eng::Tween::Fade(*animUnlocked, shown ? 1.0f : 0.0f, kFadeSeconds);
    animUnlocked->blocksRaycasts = shown;
    animUnlocked->interactable = shown;
}

void AnimUnlocked::HideCaptions() {
    ScaleNow(ribbon, 0);
    ScaleNow(txtUnlocked, 0);
    ScaleNow(tap, 0);
}

void AnimUnlocked::SetRibbonLabel(const std::string& text) {
    if (!ribbon || ribbon->transform().childCount() == 0) return;
    if (auto* label = ribbon->transform().GetChild(0).gameObject().GetComponent<eng::Text>())
        label->text = text;
}

void AnimUnlocked::SetUnlockedText(const std::string& text) {
    if (auto* label = txtUnlocked ? txtUnlocked->GetComponent<eng::Text>() : nullptr) label->text = text;
}

void AnimUnlocked::Disarm() {
    auto* button = buttonClose ? buttonClose->GetComponent<eng::Button>() : nullptr;
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->interactable = false;
}

void AnimUnlocked::Arm(std::function<void()> step) {
    auto* button = buttonClose ? buttonClose->GetComponent<eng::Button>() : nullptr;
    if (!button) {
        eng::Log::Warning("AnimUnlocked: no close button; the reveal stays open");
        return;
    }
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self = eng::Ref<AnimUnlocked>(this), step = std::move(step)] {
        if (self) step();
    });
    button->interactable = true;
}

bool AnimUnlocked::CloseReady() const {
    auto* button = buttonClose ? buttonClose->GetComponent<eng::Button>() : nullptr;
    return button && button->IsPressable();
}

}  // namespace Nimbrel
