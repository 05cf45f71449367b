#include "game/scenes/RelicPanelPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/dream/RelicManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;
using Nimbrel::RelicManager;

constexpr eng::Color kDark{0, 0, 0, 0.8f};
constexpr eng::Color kRow{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kEquip{0.3f, 0.62f, 0.32f, 1};
constexpr eng::Color kDraw{0.55f, 0.35f, 0.75f, 1};
constexpr eng::Color kCard{0.3f, 0.24f, 0.4f, 1};
constexpr eng::Color kGold{0.95f, 0.8f, 0.35f, 1};
constexpr eng::Vector2 kRowSize{440, 60};
constexpr eng::Vector2 kCardSize{240, 320};

// A small red "X" in the window's top-right corner running `close`.
template <class Close>
void CloseButton(eng::GameObject& window, const char* name, Close close) {
    auto& button = ButtonWidget(window, name, kTopRight, {-8, -8}, {44, 44}, kCloseColor);
    Label(button, "Text", kCenter, {0, 0}, {40, 40}, 24, "X");
    button.GetComponent<eng::Button>()->onClick.AddListener(close);
}

// A widget spanning the part of its parent between the two corners, given as fractions.
eng::GameObject& Span(eng::GameObject& parent, std::string name, eng::Vector2 from, eng::Vector2 to) {
    auto& object = Child(parent, std::move(name));
    auto& rect = Stretch(object);
    rect.anchorMin = from;
    rect.anchorMax = to;
    return object;
}

void BuildRow(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = kTop;
    rect.sizeDelta = kRowSize;
    Picture(root, kRow);
    root.AddComponent<eng::Button>();
    Overlay(Widget(root, "Icon", kLeft, {8, 0}, {48, 48}), eng::Color::White());
    Label(root, "txtTitle", kLeft, {68, 0}, {260, 30}, 22);
    auto& equip = Widget(root, "Equip", kRight, {-8, 0}, {110, 36});
    Overlay(equip, kEquip);
    Label(equip, "Text", kCenter, {0, 0}, {110, 36}, 16, "Equipped");
    equip.SetActive(false);
}

void BuildList(eng::GameObject& root, RelicManager& relics) {
    auto& window = Widget(root, "Window", kCenter, {0, 0}, {480, 600});
    Picture(window, kPanelWindow);
    Label(window, "txtTitle", kTop, {0, -10}, {400, 40}, 30, "Relics");
    CloseButton(window, "btnClose", [self = eng::Ref<RelicManager>(relics)] {
        if (self) self->OpenRelic(false);
    });
    auto& content = Widget(window, "Content", kTop, {0, -60}, {kRowSize.x, 420});
    content.AddComponent<eng::VerticalLayoutGroup>().spacing = 6;
    relics.content = content;
    auto& draw = ButtonWidget(window, "btnUnlock", kBottom, {0, 16}, {240, 64}, kDraw);
    Label(draw, "txt", kTop, {0, -4}, {220, 26}, 20, "Draw a relic");
    Overlay(Widget(draw, "Icon", kBottom, {-24, 6}, {26, 26}), eng::Color::White());
    Label(draw, "txtCostUnlock", kBottom, {20, 4}, {60, 28}, 20);
    draw.GetComponent<eng::Button>()->onClick.AddListener([self = eng::Ref<RelicManager>(relics)] {
        if (self) self->UnlockRelic();
    });
    relics.btnUnlock = draw;
}

void BuildDetail(eng::GameObject& root, RelicManager& relics) {
    auto& detail = Child(root, "Detail");
    HiddenBackdrop(detail, kPanelDim).interactable = false;
    relics.panel = detail;
    auto& window = Widget(detail, "Window", kCenter, {0, 0}, {420, 440});
    Picture(window, kPanelWindow);
    relics.txtTitle = Label(window, "txtTitle", kTop, {0, -14}, {360, 40}, 30);
    auto& picture = Widget(window, "Icon", kTop, {0, -70}, {128, 128});
    relics.icon = Overlay(picture, eng::Color::White());
    relics.txtDesc = Label(window, "txtDesc", kTop, {0, -214}, {360, 80}, 20);
    auto& equip = ButtonWidget(window, "btnEquip", kBottom, {0, 24}, {200, 60}, kEquip);
    Label(equip, "txt", kCenter, {0, 0}, {200, 60}, 24, "Equip");
    relics.btnEquip = equip;
    CloseButton(window, "btnClose", [self = eng::Ref<RelicManager>(relics)] {
        if (self) self->CloseDetail();
    });
}

void BuildDraw(eng::GameObject& root, RelicManager& relics) {
    auto& overlay = Child(root, "AnimGacha");
    Stretch(overlay);
    auto& fade = overlay.AddComponent<eng::CanvasGroup>();
    fade.alpha = 0;
    fade.blocksRaycasts = false;
    fade.interactable = false;
    Picture(overlay, eng::Color::Clear());  // catches every touch while the draw is shown
    relics.animGacha = overlay;

    auto& bg = Child(overlay, "BG");
    HiddenBackdrop(bg, kDark);
    Label(bg, "txt", kBottom, {0, 150}, {500, 40}, 26, "A new relic!").gameObject().SetActive(false);

    // Under the card, thrown far enough to be seen around it.
    auto& burst = Widget(overlay, "Anim", kCenter, {0, 0}, {10, 10}).AddComponent<eng::UIParticleEmitter>();
    burst.burstCount = 40;
    burst.emissionRate = 0;
    burst.startSpeed = 900;
    burst.startColor = kGold;

    auto& card = Widget(overlay, "Group", kCenter, {0, -420}, kCardSize);
    auto& face = Span(card, "Relic", eng::Vector2(0), eng::Vector2(1));
    Picture(face, kCard);
    Overlay(Span(face, "Icon", {0.15f, 0.3f}, {0.85f, 0.85f}), eng::Color::White());
    auto& title = Span(face, "txtTitle", {0.05f, 0.05f}, {0.95f, 0.25f}).AddComponent<eng::Text>();
    title.fontSize = 24;
    Overlay(Span(card, "Cover", eng::Vector2(0), eng::Vector2(1)), eng::Color::White(), "Relic Cover");

    auto& close = ButtonWidget(overlay, "ButtonClose", kBottom, {0, 70}, {200, 60}, kEquip);
    Label(close, "Text", kCenter, {0, 0}, {200, 60}, 24, "OK");
    close.GetComponent<eng::Button>()->onClick.AddListener([self = eng::Ref<RelicManager>(relics)] {
        if (self) self->CloseAnim();
    });
    close.SetActive(false);
}

void BuildPanel(eng::GameObject& root) {
    Stretch(root);
    auto& relics = root.AddComponent<RelicManager>();
    relics.relicPrefabs = "RelicRow";
    auto& list = Child(root, "List");
    HiddenBackdrop(list, kPanelDim).interactable = false;
    relics.relicPanel = list;
    BuildList(list, relics);
    BuildDetail(root, relics);
    BuildDraw(root, relics);
}

}  // namespace

void RelicPanelPrefab::Register() {
    eng::Prefabs::Register("RelicPanel", BuildPanel);
    eng::Prefabs::Register("RelicRow", BuildRow);
}

eng::GameObject* RelicPanelPrefab::Place(eng::GameObject& canvas) {
    eng::GameObject* panel = eng::Instantiate("RelicPanel", &canvas.transform());
    if (panel) panel->SetName("RelicPanel");
    return panel;
}
