#include "game/scenes/DreamLevelHud.h"

#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/DATA.h"
#include "game/dream/LastStand.h"
#include "game/dream/LevelManager.h"
#include "game/dream/LevelStarter.h"
#include "game/dream/PauseManager.h"
#include "game/dream/RewardManager.h"
#include "game/scenes/UiWidgets.h"
#include "game/tutorial/DialogManager.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kPanel{0.16f, 0.12f, 0.24f, 0.95f};
constexpr eng::Color kButton{0.45f, 0.3f, 0.75f, 1};
constexpr eng::Color kCard{0.25f, 0.2f, 0.35f, 1};
constexpr int kCards = 4;
constexpr eng::Vector2 kBottomLeft{0, 0};
constexpr eng::Vector2 kBottomRight{1, 0};

eng::GameObject& TextButton(eng::GameObject& parent, std::string name, eng::Vector2 anchor, eng::Vector2 at,
                            eng::Vector2 size, std::string text) {
    auto& button = ButtonWidget(parent, std::move(name), anchor, at, size, kButton);
    Label(button, "Label", kCenter, {0, 0}, size, 22, std::move(text));
    return button;
}

template <class Action>
void OnClick(eng::GameObject& button, Action action) {
    if (auto* press = button.GetComponent<eng::Button>()) press->onClick.AddListener(std::move(action));
}

template <class T>
auto Call(T& target, void (T::*method)()) {
    return [handle = eng::Ref<T>(&target), method] {
        if (handle) (handle.get()->*method)();
    };
}

void BuildPause(eng::GameObject& canvas) {
    auto& root = Child(canvas, "Pause");
    Stretch(root);
    auto& pause = root.AddComponent<PauseManager>();
    pause.prefabsListSkill = "PauseSkillRow";
    auto& button = TextButton(root, "BtnPause", kTopLeft, {20, -20}, {90, 56}, "II");
    pause.btnPause = button;
    OnClick(button, Call(pause, &PauseManager::OpenPause));
    auto& panel = Child(root, "Panel");
    pause.panel = HiddenBackdrop(panel, kPanelDim);
    panel.GetComponent<eng::CanvasGroup>()->interactable = false;
    auto& box = Widget(panel, "Box", kCenter, {0, 0}, {480, 460});
    Picture(box, kPanel);
    Label(box, "txtTitle", kTop, {0, -16}, {440, 40}, 30, "PAUSED");
    auto& content = Widget(box, "Content", kTop, {0, -70}, {440, 280});
    content.AddComponent<eng::VerticalLayoutGroup>();
    pause.content = content;
    OnClick(TextButton(box, "BtnResume", kBottom, {-110, 20}, {180, 56}, "Resume"),
            Call(pause, &PauseManager::Resume));
    OnClick(TextButton(box, "BtnHome", kBottom, {110, 20}, {180, 56}, "Home"),
            Call(pause, &PauseManager::GoHome));
}

void BuildEndPanel(eng::GameObject& canvas, Nimbrel::LevelManager& level) {
    auto& root = Child(canvas, "GameOver");
    HiddenBackdrop(root, kPanelDim).interactable = false;
    auto& panel = Widget(root, "panel", kCenter, {0, 0}, {460, 260});
    Picture(panel, kPanel);
    Label(panel, "txtTitle", kTop, {0, -30}, {420, 60}, 40);
    TextButton(panel, "BtnHome", kBottom, {0, 30}, {200, 60}, "Home");
    level.panelGameOver = root;
}

void BuildRevive(eng::GameObject& canvas, Nimbrel::LevelManager& level) {
    auto& root = Child(canvas, "LastStand");
    auto& offer = root.AddComponent<LastStand>();
    offer.canvas = HiddenBackdrop(root, kPanelDim);
    offer.canvas->interactable = false;
    auto& box = Widget(root, "Box", kCenter, {0, 0}, {460, 260});
    Picture(box, kPanel);
    Label(box, "txtTitle", kTop, {0, -30}, {420, 60}, 36, "LAST STAND");
    OnClick(TextButton(box, "BtnRevive", kBottom, {-110, 30}, {180, 60}, "Revive"),
            Call(offer, &LastStand::Revive));
    // Leaving the offer gives the run up: it counts as a fall, and the home lays the player down.
    OnClick(TextButton(box, "BtnHome", kBottom, {110, 30}, {180, 60}, "Home"),
            [handle = eng::Ref<Nimbrel::LevelManager>(&level)] {
                if (DATA::d) {
                    DATA::d->playerData.isDead = true;
                    DATA::d->SaveData();
                }
                if (handle) handle->GoHome();
            });
}

void BuildDice(eng::GameObject& canvas, Nimbrel::LevelManager& level) {
    auto& root = Widget(canvas, "Dice", kBottomLeft, {20, 20}, {200, 70});
    auto& status = Widget(root, "status", kRight, {-10, 0}, {60, 60});
    Label(status, "txt", kCenter, {0, 0}, {60, 60}, 28);
    OnClick(TextButton(root, "BtnRoll", kLeft, {0, 0}, {130, 70}, "Reroll"),
            Call(level, &Nimbrel::LevelManager::RefreshGate));
    level.panelRefreshExitGate = root;
}

void BuildCards(eng::GameObject& canvas) {
    auto& root = Child(canvas, "Cards");
    auto& cards = root.AddComponent<Nimbrel::RewardManager>();
    cards.uiSkill = HiddenBackdrop(root, kPanelDim);
    cards.uiSkill->interactable = false;
    cards.txtTitle = Label(root, "txtTitle", kTop, {0, -60}, {600, 50}, 36);
    cards.txtDesc = Label(root, "txtDesc", kTop, {0, -110}, {700, 40}, 22);
    for (int i = 0; i < kCards; ++i) {
        const float x = (static_cast<float>(i) - 1.5f) * 260;
        auto& card = Widget(root, "Card " + std::to_string(i + 1), kCenter, {x, 0}, {240, 350});
        card.AddComponent<eng::Button>();
        auto& group = Widget(card, "Group", kCenter, {Nimbrel::RewardManager::kOffScreenX, 0}, {240, 270});
        Picture(group, kCard);
        Label(group, "txtTitle", kTop, {0, -16}, {220, 40}, 24);
        Picture(Widget(group, "Icon", kCenter, {0, 20}, {96, 96}), eng::Color::White());
        Label(group, "txtDesc", kBottom, {0, 20}, {220, 40}, 20);
        Overlay(Widget(group, "Selected", kBottom, {0, -8}, {200, 8}), {1, 0.9f, 0.3f, 1})
            .gameObject()
            .SetActive(false);
        cards.skillTransform.emplace_back(&card);
    }
    auto& choose = TextButton(root, "BtnChoose", kBottom, {0, 60}, {220, 64}, "Choose");
    choose.SetActive(false);
    cards.buttonChoose = choose;
    OnClick(choose, Call(cards, &Nimbrel::RewardManager::Choose));
}

eng::GameObject& Dialog(eng::GameObject& canvas, std::string name, std::string id,
                        std::vector<std::string> lines) {
    auto& root = Widget(canvas, std::move(name), kBottom, {0, 40}, {760, 180});
    Picture(root, kPanel);
    auto& box = root.AddComponent<DialogManager>();
    box.id = std::move(id);
    box.dialogLines = std::move(lines);
    box.imgCharObj = Picture(Widget(root, "Portrait", kLeft, {16, 0}, {120, 120}), eng::Color::White());
    box.imgCharacter = "Girl";
    box.dialogText = Label(root, "txt", kLeft, {150, 10}, {580, 120}, 22);
    auto& next = TextButton(root, "BtnNext", kBottomRight, {-16, 16}, {120, 48}, "Next");
    box.nextBtn = next.GetComponent<eng::Button>();
    root.SetActive(false);
    return root;
}

}  // namespace

void DreamLevelHud::Build(eng::GameObject& canvas, Nimbrel::LevelManager& level, LevelStarter& starter) {
    if (eng::GameObject* hud = eng::Instantiate("CurrencyUI", &canvas.transform()))
        hud->SetName("CurrencyUI");
    level.levelIndicator = Label(canvas, "WaveLabel", kTop, {0, -20}, {200, 40}, 28);
    BuildDice(canvas, level);
    BuildPause(canvas);
    BuildCards(canvas);
    starter.girlDialog1 = Dialog(canvas, "DialogGirl1", "openingGirl1",
                                 {"You are dreaming again.", "Take what I leave you; it will help."});
    starter.girlDialog2 =
        Dialog(canvas, "DialogGirl2", "openingGirl2", {"They are coming. Fight, and find the gates."});
    BuildEndPanel(canvas, level);
    BuildRevive(canvas, level);
}
