#include "game/scenes/HomeAreasBuilder.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/WorldLabel.h"
#include "game/home/InteractionZone.h"
#include "game/scenes/HomeLayout.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

constexpr eng::Color kPad{0.92f, 0.88f, 0.8f, 1};
constexpr eng::Color kLock{0.35f, 0.35f, 0.4f, 1};
constexpr eng::Color kLabel{1, 0.95f, 0.8f, 1};

void BuildArea(eng::GameObject& parent, const HomeLayout::Area& layout) {
    auto& area = Child(parent, layout.name, layout.position);
    auto& trigger = area.AddComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2.4f, 2, 2.4f};
    trigger.center = {0, 1, 0};
    auto& zone = area.AddComponent<Nimbrel::InteractionZone>();
    zone.action.AddListener([label = layout.label, panel = layout.panel] {
        eng::Log::Info(label + ": the " + panel + " is not built yet");
    });

    auto& visual = Child(area, "Visual");
    auto& look = Child(visual, "Look");
    Shape(look, "Pad", "disc", kPad, {0, 0.03f, 0}, {2.6f, 1, 2.6f});
    Shape(look, "Mark", "cylinder", layout.color, {0, 0.5f, 0}, {0.9f, 1, 0.9f});
    auto& lock = Shape(visual, "Lock", "box", kLock, {0, 0.5f, 0}, {1, 1, 1});
    lock.SetActive(false);

    auto& label = Child(area, "Label").AddComponent<eng::WorldLabel>();
    label.text = layout.label;
    label.offset = {0, 2.2f, 0};
    label.color = kLabel;
}

}  // namespace

void HomeAreasBuilder::Build(eng::Scene& scene) {
    const auto layout = eng::Resources::Load<HomeLayout>("World/Home");
    if (!layout) return;
    auto& areas = scene.Create("Areas");
    for (const HomeLayout::Area& area : layout->areas) BuildArea(areas, area);
}
