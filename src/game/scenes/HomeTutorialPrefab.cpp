#include "game/scenes/HomeTutorialPrefab.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/scenes/UiWidgets.h"
#include "game/tutorial/DialogManager.h"
#include "game/tutorial/PoinHelper.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialSeries.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kBubble{0.96f, 0.93f, 0.98f, 1};
constexpr eng::Color kInk{0.16f, 0.12f, 0.2f, 1};
constexpr eng::Color kGirl{0.75f, 0.6f, 0.95f, 1};
constexpr eng::Color kWindow{0.16f, 0.13f, 0.2f, 0.95f};
constexpr eng::Color kOk{0.3f, 0.62f, 0.32f, 1};
constexpr eng::Color kNext{0.45f, 0.35f, 0.7f, 1};
constexpr eng::Color kShade{0, 0, 0, 0.4f};
constexpr eng::Color kHole{1, 1, 1, 0.15f};
constexpr eng::Vector2 kBottomRight{1, 0};

eng::GameObject& Screen(eng::GameObject& manager, int stage) {
    auto& screen = Child(manager, std::to_string(stage));
    Stretch(screen);
    screen.SetActive(false);
    return screen;
}

eng::GameObject& Box(eng::GameObject& parent, std::string id, std::vector<std::string> lines) {
    auto& box = Widget(parent, "Dialog_" + id, kBottom, {0, 30}, {760, 180});
    Picture(box, kBubble, "round");
    auto& dialog = box.AddComponent<DialogManager>();
    dialog.id = std::move(id);
    dialog.dialogLines = std::move(lines);
    dialog.imgCharacter = "round";
    dialog.imgCharObj = Overlay(Widget(box, "imgCharacter", kLeft, {-150, 20}, {140, 140}), kGirl);
    dialog.dialogText = Label(box, "txtDialog", kCenter, {20, 10}, {640, 130}, 24);
    dialog.dialogText->color = kInk;
    auto& next = ButtonWidget(box, "btnNext", kBottomRight, {-10, 10}, {120, 44}, kNext);
    Label(next, "Text", kCenter, {0, 0}, {120, 44}, 22, "Next");
    dialog.nextBtn = next.GetComponent<eng::Button>();
    return box;
}

// A short note with its OK button.
eng::GameObject& Note(eng::GameObject& parent, std::string name, std::string text, eng::Button*& ok) {
    auto& note = Widget(parent, std::move(name), kCenter, {0, 150}, {560, 160});
    Picture(note, kWindow);
    Label(note, "txtNote", kCenter, {0, 25}, {520, 90}, 24, std::move(text));
    auto& button = ButtonWidget(note, "btnOk", kBottom, {0, 12}, {140, 46}, kOk);
    Label(button, "Text", kCenter, {0, 0}, {140, 46}, 22, "OK");
    ok = button.GetComponent<eng::Button>();
    return note;
}

// A masked pointing hand on the home switch's button to the dream home.
void PointAtTheSwitch(eng::GameObject& parent, eng::GameObject& canvas) {
    auto& root = Child(parent, "PoinHelper");
    Stretch(root);
    auto& mask = Child(root, "Mask");
    Stretch(mask);
    Overlay(mask, kShade);
    Overlay(Widget(mask, "Unmask", kCenter, {0, 0}, {220, 70}), kHole, "round");
    Overlay(Widget(root, "hand", kCenter, {0, 0}, {60, 60}), eng::Color::White(), "hand");
    auto& pointer = root.AddComponent<PoinHelper>();
    if (eng::Transform* homeSwitch = canvas.transform().Find("HomeButtons/BtnDreamHome"))
        pointer.target = &homeSwitch->gameObject();
}

void Series(eng::GameObject& screen, std::vector<TutorialItem> items) {
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].obj) items[i].obj->SetActive(false);
    screen.AddComponent<TutorialSeries>().tutorialItems = std::move(items);
}

void BuildScreens(eng::GameObject& manager, eng::GameObject& canvas) {
    eng::Button* ok = nullptr;

    auto& welcome = Screen(manager, 0);
    auto& opening = Box(welcome, "opening",
                        {"Welcome to your dream home.",
                         "When you sleep, dreams take you on runs full of monsters and treasure.",
                         "Let me show you around."});
    auto& lookAround = Note(welcome, "Step1", "Tap OK when you are ready to look around.", ok);
    Series(welcome, {{&opening, nullptr, false}, {&lookAround, ok, true}});

    auto& relics = Screen(manager, 1);
    auto& shrine = Box(relics, "opening1",
                       {"This is the relic shrine.", "Relics you bring back from dreams make you stronger."});
    auto& relicsLater = Note(relics, "Step1", "The shrine opens once you have dreamed.", ok);
    Series(relics, {{&shrine, nullptr, false}, {&relicsLater, ok, true}});

    auto& weapons = Screen(manager, 2);
    auto& rack = Note(weapons, "Step0", "The weapon rack holds the weapons you fight with in dreams.", ok);
    Series(weapons, {{&rack, ok, true}});

    auto& wake = Screen(manager, 3);
    auto& bed = Note(wake, "Step0", "The bed wakes you up and takes you back to the real home.", ok);
    Series(wake, {{&bed, ok, true}});

    auto& realHome = Screen(manager, 4);
    auto& toDream = Child(realHome, "Step0");
    Stretch(toDream);
    Box(toDream, "opening2",
        {"This is your real home.", "The trader, the achievements and the talents open later.",
         "Tap the home switch to go back to the dream home."});
    PointAtTheSwitch(toDream, canvas);
    Series(realHome, {{&toDream, nullptr, false}});

    auto& firstDream = Screen(manager, 5);
    auto& pickLevel = Child(firstDream, "Step0");
    Stretch(pickLevel);
    Label(pickLevel, "txtHint", kTop, {0, -120}, {700, 40}, 28,
          "Time to dream! Walk onto the start sign to enter the first level.");
    Series(firstDream, {{&pickLevel, nullptr, false}});

    auto& back = Screen(manager, 6);
    auto& backToDream = Child(back, "Step0");
    Stretch(backToDream);
    Box(backToDream, "opening3",
        {"Welcome back from your first dream!", "Dreams pay in darkness and keys.",
         "Tap the home switch to see what has opened."});
    PointAtTheSwitch(backToDream, canvas);
    Series(back, {{&backToDream, nullptr, false}});

    auto& awake = Screen(manager, 7);
    auto& opened = Box(
        awake, "opening4",
        {"Your dream home has woken up.", "The relic shrine, the weapon rack and the bed are yours now."});
    Series(awake, {{&opened, nullptr, false}});
}

eng::GameObject* Area(const char* name) {
    eng::GameObject* areas = eng::GameObject::Find("Areas");
    eng::Transform* area = areas ? areas->transform().Find(name) : nullptr;
    return area ? &area->gameObject() : nullptr;
}

}  // namespace

eng::GameObject* HomeTutorialPrefab::Place(eng::GameObject& canvas) {
    auto& root = Child(canvas, "TutorialManager");
    Stretch(root);
    auto& manager = root.AddComponent<TutorialManager>();
    manager.relicArea = Area("RelicArea");
    manager.weaponArea = Area("WeaponArea");
    manager.wakeArea = Area("WakeArea");
    manager.traderArea = Area("TraderArea");
    manager.achivArea = Area("AchievementArea");
    manager.talentArea = Area("TalentArea");
    manager.devArea = Area("DevArea");
    BuildScreens(root, canvas);
    return &root;
}
