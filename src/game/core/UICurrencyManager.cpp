#include "game/core/UICurrencyManager.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"

namespace {

constexpr float kCurrencyBurstSeconds = 3;

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// Widgets are placed by their pivot's screen point; the flat canvas has no depth.
void PlaceOnScreen(eng::GameObject& widget, eng::Vector3 screenPoint) {
    auto* rect = widget.GetComponent<eng::RectTransform>();
    if (!rect) rect = &widget.AddComponent<eng::RectTransform>();
    rect->SetScreenPosition({screenPoint.x, screenPoint.y});
}

}  // namespace

void UICurrencyManager::Awake() {
    Instance = this;
}

void UICurrencyManager::Start() {
    RefreshCurrency();
}

void UICurrencyManager::RefreshCurrency() {
    RefreshEXP();
    if (!DATA::d) return;
    const Currency& purses = DATA::d->playerData.currency;
    if (coin) SetText(PanelChildren::Component<eng::Text>(*coin, "txtValue"), std::to_string(purses.coin));
    if (gem) SetText(PanelChildren::Component<eng::Text>(*gem, "txtValue"), std::to_string(purses.gem));
}

void UICurrencyManager::RefreshEXP() {
    if (!DATA::d || !exp) return;
    const PlayerData& record = DATA::d->playerData;
    const int next = DATA::d->NextEXP;
    if (auto* slider = PanelChildren::Component<eng::Slider>(*exp, "Slider")) {
        // The maximum first, so the value is not clamped to the previous level's maximum.
        slider->SetMaxValue(static_cast<float>(next));
        slider->SetValue(static_cast<float>(record.exp));
    }
    SetText(PanelChildren::Component<eng::Text>(*exp, "txtValue"),
            std::to_string(record.exp) + "/" + std::to_string(next));
    SetText(PanelChildren::Component<eng::Text>(*exp, "LevelBadge/txtLevel"), std::to_string(record.level));
}

void UICurrencyManager::CurrencyUIAnimation(eng::Vector3 pos, const std::string& icon,
                                            eng::Vector3 targetAnim, eng::Vector3 size, eng::Color color) {
    eng::GameObject* marker = CreateUnderBurstParent(targetCurrency);
    eng::GameObject* burst = CreateUnderBurstParent(currencyBurstTemplate);
    auto* emitter = burst ? burst->GetComponent<eng::UIParticleEmitter>() : nullptr;
    if (!marker || !emitter) {
        eng::Log::Error("UICurrencyManager: the currency burst or its marker template is missing");
        if (marker) eng::Object::Destroy(marker);
        if (burst) eng::Object::Destroy(burst);
        return;
    }
    PlaceOnScreen(*marker, targetAnim);
    emitter->attractor = marker;
    PlaceOnScreen(*burst, pos);
    emitter->startSize = size;
    emitter->sprite = icon;
    emitter->startColor = color;
    emitter->Play();
    eng::Object::Destroy(burst, kCurrencyBurstSeconds);
    eng::Object::Destroy(marker, kCurrencyBurstSeconds);
}

void UICurrencyManager::AnimCurrency(eng::Vector3 pos, const std::string& icon) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) {
        eng::Log::Warning("UICurrencyManager: no camera to place the burst");
        return;
    }
    eng::Vector3 screenPoint = camera->WorldToScreenPoint(pos);
    eng::GameObject* burst = CreateUnderBurstParent(burstTemplate);
    auto* emitter = burst ? burst->GetComponent<eng::UIParticleEmitter>() : nullptr;
    if (!emitter) return;
    emitter->sprite = icon;
    PlaceOnScreen(*burst, screenPoint);
    emitter->Play();
    eng::Object::Destroy(burst, emitter->duration);
}

void UICurrencyManager::AnimCurrencyCanvas(eng::Vector3 pos, const std::string& icon,
                                           eng::Vector3 targetAnim) {
    if (target) PlaceOnScreen(*target, targetAnim);
    eng::GameObject* burst = CreateUnderBurstParent(burstTemplate);
    auto* emitter = burst ? burst->GetComponent<eng::UIParticleEmitter>() : nullptr;
    if (!emitter) return;
    emitter->attractor = target;
    PlaceOnScreen(*burst, pos);
    emitter->sprite = icon;
    emitter->Play();
    eng::Object::Destroy(burst, emitter->duration);
}

eng::GameObject* UICurrencyManager::CreateUnderBurstParent(const std::string& prefab) const {
    return eng::Instantiate(prefab, burstParent ? &burstParent->transform() : nullptr);
}
