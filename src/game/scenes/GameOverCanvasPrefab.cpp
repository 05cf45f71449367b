#include "game/scenes/GameOverCanvasPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr eng::Color kDim{0.12f, 0, 0, 0.7f};
constexpr eng::Color kPanel{0.16f, 0.13f, 0.2f, 1};
constexpr eng::Color kRespawnButton{0.62f, 0.28f, 0.26f, 1};
constexpr eng::Vector2 kCenter{0.5f, 0.5f};

eng::GameObject& Widget(eng::GameObject& parent, std::string name, eng::Vector2 position, eng::Vector2 size) {
    auto& object = eng::GameObject::Create(std::move(name), &parent.transform());
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = kCenter;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

void Label(eng::GameObject& parent, std::string name, eng::Vector2 position, eng::Vector2 size,
           float fontSize, std::string text) {
    auto& label = Widget(parent, std::move(name), position, size).AddComponent<eng::Text>();
    label.fontSize = fontSize;
    label.text = std::move(text);
}

void BuildGameOver(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = eng::Vector2(0);
    rect.anchorMax = eng::Vector2(1);
    rect.sizeDelta = eng::Vector2(0);
    auto& group = root.AddComponent<eng::CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    root.AddComponent<eng::Image>().color = kDim;

    auto& popup = Widget(root, "Popup", {0, 0}, {460, 260});
    popup.AddComponent<eng::Image>().color = kPanel;
    Label(popup, "Text_Title", {0, 70}, {420, 60}, 44, "You fell!");
    Label(popup, "Text_Info", {0, 15}, {420, 36}, 22, "Your bag was left where you fell.");
    auto& respawn = Widget(popup, "Button_Respawn", {0, -70}, {220, 64});
    respawn.AddComponent<eng::Image>().color = kRespawnButton;
    respawn.AddComponent<eng::Button>();
    Label(respawn, "Text", {0, 0}, {220, 64}, 28, "Respawn");
}

}  // namespace

void GameOverCanvasPrefab::Register() {
    eng::Prefabs::Register("CanvasGameOver", BuildGameOver);
}
