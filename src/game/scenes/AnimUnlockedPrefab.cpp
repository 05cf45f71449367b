#include "game/scenes/AnimUnlockedPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/dream/AnimUnlocked.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kDim{0, 0, 0, 0.75f};
constexpr eng::Color kClear{0, 0, 0, 0};
constexpr eng::Color kRibbon{0.75f, 0.2f, 0.3f, 1};
constexpr eng::Color kDark{0.12f, 0.1f, 0.15f, 1};
constexpr eng::Color kTwinkle{1, 0.9f, 0.45f, 1};
constexpr eng::Vector2 kItemAt{0, 30};

eng::GameObject& Star(eng::GameObject& item, std::string name, eng::Vector2 at, float side) {
    auto& star = Widget(item, std::move(name), kCenter, at, {side, side});
    Overlay(star, kTwinkle, "Unlock Star");
    star.transform().SetLocalScale(eng::Vector3(0));
    return star;
}

// A dark picture with its lock over it and three stars around it, hidden until revealed.
eng::GameObject& Item(eng::GameObject& root, std::string name, std::string sprite) {
    auto& item = Widget(root, std::move(name), kCenter, kItemAt, {200, 200});
    Overlay(item, kDark, std::move(sprite));
    auto& lock = Widget(item, "Lock", kCenter, {0, -10}, {120, 120});
    Overlay(lock, eng::Color::White(), "Unlock Lock");
    lock.AddComponent<eng::CanvasGroup>().blocksRaycasts = false;
    Star(item, "Star", {-110, 90}, 48);
    Star(item, "Star1", {115, 60}, 36);
    Star(item, "Star2", {-95, -95}, 30);
    item.SetActive(false);
    return item;
}

void BuildOverlay(eng::GameObject& root) {
    auto& group = HiddenBackdrop(root, kDim);
    group.interactable = false;
    auto& close = Child(root, "ButtonClose");
    Stretch(close);
    Picture(close, kClear);
    close.AddComponent<eng::Button>().interactable = false;

    auto& ribbon = Widget(root, "Ribbon", kCenter, {0, 230}, {460, 72});
    Overlay(ribbon, kRibbon);
    Label(ribbon, "Label", kCenter, {0, 0}, {440, 60}, 40);
    ribbon.transform().SetLocalScale(eng::Vector3(0));

    Item(root, "Relic", "Unlock Relic");
    Item(root, "Weapon", "Sword");
    Item(root, "Map", "Unlock Map");
    Item(root, "Difficulty", "Unlock Difficulty");

    Label(root, "txtUnlocked", kCenter, {0, -120}, {640, 56}, 40).transform().SetLocalScale(eng::Vector3(0));
    Label(root, "tap", kCenter, {0, -200}, {640, 40}, 28, "Tap to continue")
        .transform()
        .SetLocalScale(eng::Vector3(0));

    auto& burst = Widget(root, "BurstAnim", kCenter, kItemAt, {10, 10});
    auto& emitter = burst.AddComponent<eng::UIParticleEmitter>();
    emitter.burstCount = 40;
    emitter.emissionRate = 0;
    emitter.duration = 0.1f;
    emitter.startLifetime = 0.9f;
    emitter.startSpeed = 520;
    emitter.startSize = {28, 28, 28};
    emitter.startColor = kTwinkle;
    emitter.sprite = "Unlock Star";
    emitter.useUnscaledTime = false;

    root.AddComponent<Nimbrel::AnimUnlocked>().animUnlocked = group;
}

eng::GameObject* Area(const char* name) {
    eng::GameObject* areas = eng::GameObject::Find("Areas");
    eng::Transform* area = areas ? areas->transform().Find(name) : nullptr;
    return area ? &area->gameObject() : nullptr;
}

}  // namespace

void AnimUnlockedPrefab::Register() {
    eng::Prefabs::Register("AnimUnlocked", BuildOverlay);
}

eng::GameObject* AnimUnlockedPrefab::Place(eng::GameObject& canvas) {
    eng::GameObject* overlay = eng::Instantiate("AnimUnlocked", &canvas.transform());
    if (!overlay) return nullptr;
    overlay->SetName("AnimUnlocked");
    auto* reveal = overlay->GetComponent<Nimbrel::AnimUnlocked>();
    reveal->weaponTarget = Area("WeaponArea");
    reveal->relicTarget = Area("RelicArea");
    return overlay;
}
