#include "game/scenes/ForgeSlotPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/HealthBar.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/home/MaterialScript/ForgeMechanic.h"
#include "game/scenes/WorldParts.h"
#include "game/scenes/WorldSlider.h"

namespace {

using WorldParts::Child;

constexpr eng::Color kStatusColor{1, 0.92f, 0.75f, 1};
constexpr eng::Color kMaxColor{1, 0.3f, 0.25f, 1};
constexpr float kBarWidth = 1.4f;

eng::WorldLabel& Label(eng::GameObject& object, const char* text, eng::Color color, eng::Vector3 offset) {
    auto& label = object.AddComponent<eng::WorldLabel>();
    label.text = text;
    label.color = color;
    label.fontSize = 16;
    label.offset = offset;
    return label;
}

void BuildSlot(eng::GameObject& root) {
    auto& slot = root.AddComponent<ForgeMechanic>();
    slot.statusText = Label(root, ForgeMechanic::kIdle, kStatusColor, {0, 0.3f, 0});

    auto& bar = Child(root, "Slider");
    auto& slider = bar.AddComponent<eng::Slider>();
    auto& fill = Child(Child(bar, "Fill Area"), "Fill").AddComponent<eng::Image>();
    slider.fillImage = fill;
    auto& shown = bar.AddComponent<eng::HealthBar>();
    shown.offset = eng::Vector3(0);
    shown.width = kBarWidth;
    bar.AddComponent<WorldSlider>();

    Child(Child(root, "Icon"), "Icon").AddComponent<eng::Image>();

    auto& max = Child(root, "txtMax");
    Label(max, "MAX", kMaxColor, {kBarWidth * 0.5f + 0.3f, 0, 0});
    max.SetActive(false);
}

}  // namespace

void ForgeSlotPrefab::Register() {
    eng::Prefabs::Register("Forge Slot", BuildSlot);
}
