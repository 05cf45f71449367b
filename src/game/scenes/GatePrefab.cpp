#include "game/scenes/GatePrefab.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/home/Gate.h"
#include "game/scenes/GateSite.h"
#include "game/scenes/UiWidgets.h"
#include "game/scenes/WorldParts.h"

namespace {

using Nimbrel::Gate;

constexpr eng::Color kStone{0.55f, 0.52f, 0.5f, 1};
constexpr eng::Color kPortal{0.55f, 0.35f, 0.95f, 0.7f};
constexpr eng::Color kLine{1, 0.85f, 0.3f, 0.9f};
constexpr eng::Color kLabel{1, 0.9f, 0.5f, 1};
constexpr eng::Color kLoad{0.3f, 0.62f, 0.32f, 1};

// An arch across the local x axis: two posts, a lintel and the portal between them, solid as one box.
void BuildGate(eng::GameObject& root) {
    using namespace WorldParts;
    Shape(root, "PostLeft", "box", kStone, {-1.4f, 1.5f, 0}, {0.5f, 3, 0.6f});
    Shape(root, "PostRight", "box", kStone, {1.4f, 1.5f, 0}, {0.5f, 3, 0.6f});
    Shape(root, "Lintel", "box", kStone, {0, 3.2f, 0}, {3.4f, 0.5f, 0.7f});
    Shape(root, "Portal", "box", kPortal, {0, 1.45f, 0}, {2.3f, 2.9f, 0.15f});
    auto& body = root.AddComponent<eng::BoxCollider>();
    body.size = {3.3f, 3.4f, 0.8f};
    body.center = {0, 1.7f, 0};
    auto& line = root.AddComponent<eng::LineRenderer>();
    line.width = 0.12f;
    line.color = kLine;
    auto& label = Child(root, "TextLevel").AddComponent<eng::WorldLabel>();
    label.offset = {0, 4, 0};
    label.color = kLabel;
    label.fontSize = 28;
    auto& gate = root.AddComponent<Gate>();
    gate.textLevel = label;
}

void BuildGatePanel(eng::GameObject& root) {
    using namespace UiWidgets;
    HiddenBackdrop(root, kPanelDim).interactable = false;
    auto& popup = Widget(root, "Popup", kCenter, {0, 0}, {480, 300});
    Picture(popup, kPanelWindow);
    Label(popup, "txtTitle", kCenter, {0, 100}, {440, 44}, 32, "Next world");
    Label(popup, "txtInfo", kCenter, {0, 25}, {440, 80}, 22,
          "Travel on? Your camp, its stock and the king's requests start over there.");
    Label(ButtonWidget(popup, "Close", kCenter, {-110, -95}, {180, 60}, kCloseColor), "Text", kCenter, {0, 0},
          {180, 60}, 26, "Stay");
    Label(ButtonWidget(popup, "Load", kCenter, {110, -95}, {180, 60}, kLoad), "Text", kCenter, {0, 0},
          {180, 60}, 26, "Travel");
}

eng::Button* ButtonAt(eng::GameObject& root, std::string_view path) {
    eng::Transform* found = root.transform().Find(path);
    return found ? found->gameObject().GetComponent<eng::Button>() : nullptr;
}

void Wire(eng::GameObject& panel, std::string_view path, Gate& gate, void (Gate::*action)()) {
    if (eng::Button* button = ButtonAt(panel, path))
        button->onClick.AddListener([self = eng::Ref<Gate>(gate), action] {
            if (self) (self.get()->*action)();
        });
}

}  // namespace

void GatePrefab::Register() {
    eng::Prefabs::Register("Gate", BuildGate);
    eng::Prefabs::Register("GatePanel", BuildGatePanel);
}

eng::GameObject* GatePrefab::Place(int world, eng::GameObject& canvas, eng::GameObject& ground) {
    const std::string name = "Gameplay " + std::to_string(world);
    const std::vector<std::string> sites = eng::Resources::List("Gate");
    if (std::ranges::find(sites, name) == sites.end()) return nullptr;  // the last world leads nowhere
    const auto site = eng::Resources::Load<GateSite>("Gate/" + name);
    if (!site) return nullptr;
    // The ground is a plane one unit across, scaled to the field.
    const float edge = ground.transform().localScale().x * 0.5f - site->edgeInset;
    eng::GameObject* object = eng::Instantiate("Gate", eng::Vector3(edge, 0, 0), eng::Euler(0, 90, 0));
    if (!object) return nullptr;
    object->SetName("Gate");
    auto* gate = object->GetComponent<Gate>();
    gate->level = site->level;
    gate->NextScene = site->nextScene;
    if (eng::GameObject* panel = eng::Instantiate("GatePanel", &canvas.transform())) {
        panel->SetName("GatePanel");
        gate->GatePanel = panel;
        Wire(*panel, "Popup/Close", *gate, &Gate::ClosePanelNext);
        Wire(*panel, "Popup/Load", *gate, &Gate::LoadNextScene);
    }
    return object;
}
