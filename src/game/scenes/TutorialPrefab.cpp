/*
 * Registers the tutorial overlay, the shop menu button and a strip of developer buttons as
 * prefabs, then places them on a canvas and connects them to the scene. BuildTutorial makes the
 * panels under one root and stores them in the fields of its TutorialFerrowind. Whatever lies
 * outside that prefab, such as the request board, the HUD's buttons and the GameplayManager, is
 * connected afterwards in Place. Register must therefore run before Place, and the canvas should
 * already hold its RequestBoard and HUD.
 */
#include "game/scenes/TutorialPrefab.h"

#include <string>
#include <vector>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/core/GameplayManager.h"
#include "game/core/PanelChildren.h"
#include "game/home/CardPulse.h"
#include "game/scenes/UiWidgets.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kDim{0, 0, 0, 0.45f};
constexpr eng::Color kBubble{0.98f, 0.95f, 0.86f, 1};
constexpr eng::Color kInk{0.16f, 0.12f, 0.1f, 1};
constexpr eng::Color kCharacter{0.95f, 0.72f, 0.45f, 1};
constexpr eng::Color kOk{0.3f, 0.62f, 0.32f, 1};
constexpr eng::Color kWindow{0.16f, 0.13f, 0.2f, 0.95f};
constexpr eng::Color kSilhouette{0.08f, 0.08f, 0.1f, 1};
constexpr eng::Color kButton{0.22f, 0.19f, 0.3f, 0.9f};
constexpr eng::Color kButtonGlow{0.4f, 0.34f, 0.55f, 0.95f};
constexpr eng::Color kBadge{0.95f, 0.7f, 0.2f, 1};
constexpr eng::Color kLock{0.35f, 0.35f, 0.38f, 1};
constexpr eng::Color kDeveloper{0.3f, 0.3f, 0.34f, 0.85f};
constexpr eng::Color kArrow{1, 0.85f, 0.3f, 1};
constexpr eng::Color kSparkle{1, 0.9f, 0.5f, 1};

// What a panel says and whether the player closes it.
struct PanelText {
    // The texts are borrowed pointers, not copies. They are string literals in this code, so they
    // outlive the panel being built from them.
    const char* name;
    std::vector<const char*> lines;
    const char* close;  // null: no close button
};

// A hidden full-screen layer; with `dim`, a shade over the world that also holds the touches.
eng::CanvasGroup& Layer(eng::GameObject& root, bool dim) {
    if (dim) return HiddenBackdrop(root, kDim);
    Stretch(root);
    auto& group = root.AddComponent<eng::CanvasGroup>();
    // The object stays active and is hidden by its alpha alone. With raycasts off, touches pass
    // through to the game even once the layer is shown.
    group.alpha = 0;
    group.blocksRaycasts = false;
    return group;
}

// The speaking guide: a "Dialog" bubble at the bottom holding its "Character" and the lines.
void Dialog(eng::GameObject& page, const PanelText& text) {
    auto& dialog = Widget(page, "Dialog", kBottom, {80, 40}, {620, 190});
    Overlay(dialog, kBubble, "round");
    auto& character = Widget(dialog, "Character", kLeft, {-170, 10}, {150, 150});
    Overlay(character, kCharacter, "round");
    Label(character, "Face", kCenter, {0, 0}, {150, 150}, 64, ":)").color = kInk;
    std::string lines;
    // Puts a line break between lines but not before the first: "A" and "B" give "A", a break,
    // then "B". The std::string conversion is needed because two plain character pointers cannot
    // be added.
    for (const char* line : text.lines) lines += (lines.empty() ? "" : "\n") + std::string(line);
    Label(dialog, "txtDialog", kCenter, {0, 16}, {580, 140}, 24, lines).color = kInk;
    // Without a closing label the page gets no button of its own, so something else has to end
    // that step.
    if (!text.close) return;
    // The button is a child of the page and not of the bubble, the same level at which Welcome
    // puts its own Close.
    auto& close = ButtonWidget(page, "Close", kBottom, {300, 20}, {150, 50}, kOk);
    Label(close, "Text", kCenter, {0, 0}, {150, 50}, 24, text.close);
}

// Starts at the centre of its panel; its final position is not decided here.
eng::GameObject& Hand(eng::GameObject& panel) {
    auto& hand = Widget(panel, "HandPointer", kCenter, {0, 0}, {56, 56});
    Overlay(hand, eng::Color::White(), "hand");
    return hand;
}

// Builds one step: layer, speech bubble and, if asked, a pointing hand. In the calls below, the
// panels without a close button are also the undimmed ones, so that the player can reach the card
// or button the text asks for. The returned group is what the tutorial keeps as its handle on the
// step.
eng::CanvasGroup& Panel(eng::GameObject& root, const PanelText& text, bool dim, bool hand) {
    auto& panel = Child(root, text.name);
    auto& group = Layer(panel, dim);
    Dialog(panel, text);
    if (hand) Hand(panel);
    return group;
}

eng::CanvasGroup& Welcome(eng::GameObject& root) {
    auto& panel = Child(root, "FirstTimePlaying");
    auto& group = Layer(panel, true);
    auto& window = Widget(panel, "Window", kCenter, {0, 0}, {520, 300});
    Picture(window, kWindow);
    Label(window, "txtTitle", kCenter, {0, 90}, {480, 50}, 38, "Welcome to Forgecamp!");
    Label(window, "txtInfo", kCenter, {0, 10}, {480, 80}, 22,
          "The king needs a forge master.\nGather, forge and deliver to earn his coins.");
    auto& close = ButtonWidget(panel, "Close", kCenter, {0, -100}, {200, 56}, kOk);
    Label(close, "Text", kCenter, {0, 0}, {200, 56}, 26, "Let's go!");
    return group;
}

// Two pages share one dimmed layer, and each has its own bubble and Close button. The second
// starts inactive, so only the first is seen when the layer appears.
eng::CanvasGroup& TwoPages(eng::GameObject& root) {
    auto& panel = Child(root, "Tutorial11");
    auto& group = Layer(panel, true);
    auto& first = Child(panel, "Tahap0");
    Stretch(first);
    // Dialog reads just the lines and the closing label. The name in this PanelText has no effect,
    // since the page was already named when it was created.
    Dialog(first,
           {"Tahap0", {"1000 coins! Your camp can grow now.", "A bigger camp holds more products."}, "Next"});
    auto& second = Child(panel, "Tahap1");
    Stretch(second);
    Dialog(second,
           {"Tahap1", {"Walk onto the camp's upgrade pad", "and open its panel to upgrade."}, "Got it"});
    second.SetActive(false);
    return group;
}

// Announces a menu button: its icon lights up, sparkles and flies onto the button.
eng::GameObject& Reveal(eng::GameObject& root, std::string name, std::string sprite, std::string says) {
    auto& panel = Child(root, std::move(name));
    Layer(panel, false);
    Label(panel, "txtTitle", kCenter, {0, 150}, {500, 50}, 40, "New feature!").color = kArrow;
    // Created before the icon, so the sparkles are drawn behind it. At 40 a second and 0.8 seconds
    // of life about 32 are alive at once, and at speed 220 they travel some 176 units, well past
    // the icon's half width of 80.
    auto& anim = Widget(panel, "Anim", kCenter, {0, 0}, {10, 10}).AddComponent<eng::UIParticleEmitter>();
    anim.loop = true;
    anim.emissionRate = 40;
    anim.startLifetime = 0.8f;
    anim.startSpeed = 220;
    anim.startSize = eng::Vector3(16);
    anim.startColor = kSparkle;
    // Starts as a nearly black silhouette of the sprite, which leaves room for it to light up
    // later.
    Overlay(Widget(panel, "Icon", kCenter, {0, 0}, {160, 160}), kSilhouette, std::move(sprite));
    auto& description = Label(panel, "Keterangan", kCenter, {0, -120}, {500, 40}, 28, std::move(says));
    // Only the title is visible at first; the line naming the feature has to be switched on as a
    // later step.
    description.gameObject().SetActive(false);
    // Returns the panel's object, where Panel returns its canvas group: the reward fields take the
    // whole panel.
    return panel;
}

void BuildTutorial(eng::GameObject& root) {
    Stretch(root);
    // Added before the panels so that each can be stored in its field as soon as it is built.
    // Later panels are later siblings and are drawn over earlier ones.
    auto& tutorial = root.AddComponent<TutorialFerrowind>();
    tutorial.maxTutorialStage = 13;
    tutorial.firstTimePlaying = Welcome(root);
    tutorial.tutorial1 = Panel(root,
                               {"Tutorial1",
                                {"I'm Mira, the camp's foreman.",
                                 "Walk up to a tree and stand still:", "you chop it all by yourself."},
                                "OK"},
                               true, false);
    tutorial.tutorial2 =
        Panel(root,
              {"Tutorial2",
               {"Nice chop! Every hit goes into your bag.", "Keep going until the bag is full."},
               "OK"},
              true, false);
    tutorial.tutorial3 =
        Panel(root, {"Tutorial3", {"Your bag is full.", "Carry it to the drop area beside the camp."}, "OK"},
              true, false);
    tutorial.tutorial4 = Panel(root,
                               {"Tutorial4",
                                {"Stand here and the bag unloads.",
                                 "The forge turns wood and stone into bricks", "for the king's requests."},
                                "OK"},
                               true, false);
    tutorial.tutorial5 = Panel(
        root, {"Tutorial5", {"A request is ready!", "Tap its card to deliver it."}, nullptr}, false, false);
    tutorial.tutorial7 = Panel(
        root, {"Tutorial7", {"Better pickaxes mine tougher rocks.", "Tap the pickaxe button."}, nullptr},
        false, true);
    // This step has no speech bubble, so it is put together by hand: an undimmed layer, one hint
    // line and the pointing hand.
    auto& tutorial8 = Child(root, "Tutorial8");
    tutorial.tutorial8 = Layer(tutorial8, false);
    Label(tutorial8, "txtHint", kTop, {0, -140}, {600, 40}, 28, "Buy the next pickaxe!").color = kArrow;
    Hand(tutorial8);
    tutorial.tutorial11 = TwoPages(root);
    tutorial.tutorial12 = Panel(
        root, {"Tutorial12", {"Upgrade the camp to hold more products", "and to hire more help."}, nullptr},
        false, true);
    tutorial.rewardPanelPickaxe = Reveal(root, "RewardPanelPickaxe", "Pickaxe 1", "Pickaxe menu unlocked");
    tutorial.rewardPanelShop = Reveal(root, "RewardPanelShop", "Talent Damage", "Talent shop unlocked");
    // Hangs on the tutorial root and not inside Tutorial11, so it can be shown while that dimmed
    // panel is hidden.
    auto& arrow = Widget(root, "ArrowTutorial11", kBottom, {0, 250}, {420, 60});
    Label(arrow, "Text", kCenter, {0, 0}, {420, 60}, 30, "To the camp's upgrade pad").color = kArrow;
    arrow.SetActive(false);
    tutorial.arrowTutorial11 = arrow;
}

void BuildShopMenuButton(eng::GameObject& root) {
    Place(root, kTopLeft, {456, -20}, {84, 84});
    Picture(root, kButton, "round");
    // No click listener is added here; Place hands the finished button to the tutorial as
    // shotMenuButton.
    root.AddComponent<eng::Button>();
    root.AddComponent<CardPulse>().pulseColor = kButtonGlow;
    Overlay(Widget(root, "Icon", kCenter, {0, 4}, {56, 56}), eng::Color::White(), "Talent Damage");
    auto& badge = Widget(root, "LevelBadge", kBottom, {0, -10}, {64, 24});
    Overlay(badge, kBadge);
    Label(badge, "txtLevel", kCenter, {0, 0}, {64, 24}, 16, "Lv 2");
    // The badge and the lock below both start switched off, so a new button shows just its icon.
    badge.SetActive(false);
    Overlay(Widget(root, "Lock", kCenter, {0, 0}, {36, 36}), kLock).gameObject().SetActive(false);
}

void BuildDeveloperStrip(eng::GameObject& root) {
    Place(root, kBottom, {-300, 10}, {420, 40});
    const char* labels[] = {"+10 exp", "+200 coins", "Skip tutorial"};
    const char* names[] = {"btnAddExp", "btnAddCoin", "btnSkipTutorial"};
    // Names and labels are paired by index, so both arrays must keep the same order and the loop's
    // count of 3. Buttons start at 0, 140 and 280 and are 132 wide, which leaves gaps of 8. Place
    // looks them up by these names.
    for (int i = 0; i < 3; ++i) {
        auto& button =
            ButtonWidget(root, names[i], kLeft, {static_cast<float>(i) * 140, 0}, {132, 36}, kDeveloper);
        Label(button, "Text", kCenter, {0, 0}, {132, 36}, 16, labels[i]);
    }
}

// The scene is still being built: its objects are not awake, so not yet found by type.
GameplayManager* HubOf(const eng::Scene& scene) {
    // Checks only components that sit directly on root objects, so a GameplayManager further down
    // the tree is not found. The first match wins.
    for (eng::GameObject* root : scene.GetRootGameObjects())
        if (auto* hub = root->GetComponent<GameplayManager>()) return hub;
    return nullptr;
}

// Gives the instance the prefab's plain name so that later lookups by that name succeed. Null is
// passed on without renaming.
eng::GameObject* Named(const char* prefab, eng::Transform& parent) {
    eng::GameObject* object = eng::Instantiate(prefab, &parent);
    if (object) object->SetName(prefab);
    return object;
}

}  // namespace

void TutorialPrefab::Register() {
    eng::Prefabs::Register("Tutorial", BuildTutorial);
    eng::Prefabs::Register("ShopMenuButton", BuildShopMenuButton);
    eng::Prefabs::Register("DeveloperStrip", BuildDeveloperStrip);
}

eng::GameObject* TutorialPrefab::Place(eng::Scene& scene, eng::GameObject& canvas) {
    eng::GameObject* root = Named("Tutorial", canvas.transform());
    // Ends the whole placement: without the tutorial neither the shop button nor the developer
    // strip is created.
    if (!root) return nullptr;
    // Not tested for null, because BuildTutorial adds this component to the root it fills.
    auto* tutorial = root->GetComponent<TutorialFerrowind>();
    tutorial->requestGroup = PanelChildren::Object(canvas, "RequestBoard");
    // The shop button is created inside the HUD, so without a HUD it does not exist and both menu
    // button fields stay unset.
    if (eng::GameObject* hud = PanelChildren::Object(canvas, "HUD")) {
        tutorial->pickaxeMenuButton = PanelChildren::Object(*hud, "PickaxeMenuButton");
        tutorial->shotMenuButton = Named("ShopMenuButton", hud->transform());
    }
    // Created after the tutorial, so it starts as the later sibling and is moved in front at the
    // end. With the tutorial at index 5 and the strip at 6, giving the strip index 5 pushes the
    // tutorial to 6.
    eng::GameObject* strip = Named("DeveloperStrip", canvas.transform());
    // Connects the buttons only when both sides exist. A scene without a GameplayManager on a root
    // object still gets the strip, with its buttons not handed to a hub.
    if (auto* hub = HubOf(scene); hub && strip) {
        hub->btnAddExp = PanelChildren::Component<eng::Button>(*strip, "btnAddExp");
        hub->btnAddCoin = PanelChildren::Component<eng::Button>(*strip, "btnAddCoin");
        hub->btnSkipTutorial = PanelChildren::Component<eng::Button>(*strip, "btnSkipTutorial");
    }
    // Before the panels, so that they dim it with the rest.
    if (strip) strip->transform().SetSiblingIndex(root->transform().GetSiblingIndex());
    return root;
}
