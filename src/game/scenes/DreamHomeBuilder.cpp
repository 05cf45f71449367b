#include "game/scenes/DreamHomeBuilder.h"

#include <algorithm>
#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/dream/UIManager.h"
#include "game/home/InteractionZone.h"
#include "game/scenes/UiWidgets.h"
#include "game/scenes/WorldParts.h"

namespace {

constexpr eng::Color kButton{0.45f, 0.3f, 0.75f, 1};
constexpr eng::Color kSign{0.55f, 0.35f, 0.85f, 1};
constexpr eng::Color kDreamFloor{0.3f, 0.22f, 0.45f, 1};
constexpr eng::Vector3 kStartSign{0, 0, 6};
const eng::Vector3 kBotcamAt{0, 26, -18};

eng::GameObject& Button(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 at,
                        std::string text, std::function<void()> action) {
    using namespace UiWidgets;
    auto& button = ButtonWidget(parent, std::move(name), anchor, at, {200, 56}, kButton);
    Label(button, "Label", kCenter, {0, 0}, {200, 56}, 20, std::move(text));
    button.GetComponent<eng::Button>()->onClick.AddListener(std::move(action));
    return button;
}

eng::GameObject& BuildDreamHome(eng::Scene& scene, eng::Ref<Nimbrel::UIManager> ui) {
    using namespace WorldParts;
    auto& dream = scene.Create("DreamHome");
    Shape(dream, "Floor", "disc", kDreamFloor, {0, 0.02f, 0}, {16, 1, 16});
    auto& sign = Child(dream, "StartSign", kStartSign);
    Shape(sign, "Post", "box", kSign, {0, 0.6f, 0}, {1.6f, 1.2f, 0.2f});
    auto& trigger = sign.AddComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {2.4f, 2, 2.4f};
    trigger.center = {0, 1, 0};
    sign.AddComponent<Nimbrel::InteractionZone>().action.AddListener([ui] {
        if (ui) ui->GoToScene("LevelScene");
    });
    auto& label = sign.AddComponent<eng::WorldLabel>();
    label.offset = {0, 2.2f, 0};
    ui->textStart = label;
    return dream;
}

}  // namespace

void DreamHomeBuilder::Build(eng::Scene& scene, eng::GameObject& canvas) {
    auto& ui = scene.Create("UIManager").AddComponent<Nimbrel::UIManager>();
    const eng::Ref<Nimbrel::UIManager> handle(&ui);
    ui.inputChannel = RES::InputChannel();
    ui.player = eng::GameObject::FindWithTag("Player");
    ui.RealHome = eng::GameObject::Find("Areas");
    ui.DreamHome = &BuildDreamHome(scene, handle);
    ui.DreamHome->SetActive(false);
    if (eng::GameObject* vcam = eng::GameObject::Find("Vcam")) {
        ui.vcam = vcam->GetComponent<eng::VirtualCamera>();
        if (ui.vcam) ui.vcam->priority = Nimbrel::UIManager::kHigh;
    }
    auto& botcam = scene.Create("Botcam");
    botcam.transform().SetPositionAndRotation(kBotcamAt, eng::LookRotation(-kBotcamAt));
    ui.botcam = botcam.AddComponent<eng::VirtualCamera>();
    ui.botcam->priority = Nimbrel::UIManager::kLow;
    ui.botcam->fieldOfView = 45;

    if (eng::GameObject* wake = eng::GameObject::Find("Areas")) {
        eng::Transform* area = wake->transform().Find("WakeArea");
        if (auto* zone = area ? area->gameObject().GetComponent<Nimbrel::InteractionZone>() : nullptr) {
            zone->action.RemoveAllListeners();
            zone->action.AddListener([handle] {
                eng::Log::Info("Wake up: to the dream home");
                if (handle) handle->StartTask(handle->NextWithTutorial(true));
            });
        }
    }

    using namespace UiWidgets;
    if (eng::GameObject* hud = eng::Instantiate("CurrencyUI", &canvas.transform()))
        hud->SetName("CurrencyUI");
    auto& buttons = Widget(canvas, "HomeButtons", kLeft, {20, 0}, {200, 200});
    Button(buttons, "BtnDreamHome", kTop, {0, 0}, "Dream home", [handle] {
        if (handle) handle->StartTask(handle->NextWithTutorial(true));
    });
    Button(buttons, "BtnRealHome", kCenter, {0, 0}, "Real home", [handle] {
        if (handle) handle->StartTask(handle->NextWithTutorial(false));
    });
    Button(buttons, "BtnWorld", kBottom, {0, 0}, "To the mines", [handle] {
        const int world = DATA::d ? std::clamp(DATA::d->playerData.playerWorld, 1, 3) : 1;
        if (handle) handle->GoToScene("Gameplay " + std::to_string(world));
    });
}

void DreamHomeBuilder::PlaceHomeButton(eng::GameObject& hud) {
    Button(hud, "BtnHome", UiWidgets::kBottom, {0, 20}, "Home",
           [] { eng::SceneManager::LoadScene("MainWithUI"); });
}
