/*
 * Builds the achievements panel, its row template and a claim marker in code, and registers each
 * builder under a prefab name. Place then creates marker and panel on a canvas by those names, so
 * Register has to run first. The panel carries its AchivementManager, which is handed the window's
 * parts while they are built and the marker once both exist.
 */
#include "game/scenes/AchivementPanelPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/meta/AchivementManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kRow{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kClaim{0.3f, 0.62f, 0.32f, 1};
constexpr eng::Color kTick{0.4f, 0.85f, 0.45f, 1};
constexpr eng::Color kMarker{0.9f, 0.2f, 0.2f, 1};
// Each row takes the content's row height; the window shows the first rows.
constexpr eng::Vector2 kRowSize{640, AchivementManager::kRowHeight};
constexpr float kViewHeight = 560;  // three rows and a part, dragged up and down

void BuildRow(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = kTop;
    // The 8 units taken off the height match the layout's spacing of 8, so the step from one row
    // to the next is the full row height.
    rect.sizeDelta = kRowSize - eng::Vector2(0, 8);
    Picture(root, kRow);
    Overlay(Widget(root, "Icon", kLeft, {12, 0}, {96, 96}), eng::Color::White());
    Label(root, "txtTitle", kTopLeft, {124, -12}, {330, 34}, 24);
    Label(root, "txtDesc", kTopLeft, {124, -56}, {330, 60}, 18);
    auto& reward = Widget(root, "reward", kRight, {-160, 20}, {40, 40});
    Overlay(reward, eng::Color::White());
    // A child of the reward picture, so the amount moves with it.
    Label(reward, "value", kLeft, {46, 0}, {100, 40}, 22);
    auto& claim = ButtonWidget(root, "BtnClaim", kRight, {-16, -36}, {150, 48}, kClaim);
    Label(claim, "Text", kCenter, {0, 0}, {150, 48}, 22, "Claim");
    // The claim button and the tick both start hidden; a fresh row shows neither until its state
    // is known.
    claim.SetActive(false);
    auto& tick = Widget(root, "CheckList", kRight, {-50, 0}, {64, 64});
    Overlay(tick, kTick, "circle");
    Label(tick, "Text", kCenter, {0, 0}, {64, 64}, 36, "v");
    tick.SetActive(false);
}

void BuildPanel(eng::GameObject& root) {
    HiddenBackdrop(root, kPanelDim).interactable = false;
    auto& manager = root.AddComponent<AchivementManager>();
    manager.panelAchiv = root;
    // Must match the name BuildRow is registered under, or no row can be created from it.
    manager.achivementPiece = "AchievementRow";
    auto& window = Widget(root, "Window", kCenter, {0, 0}, {700, 660});
    Picture(window, kPanelWindow);
    Label(window, "txtTitle", kTop, {0, -10}, {400, 40}, 30, "Achievements");
    manager.txtStatusChallenge = Label(window, "txtStatusChallenge", kTop, {0, -50}, {400, 30}, 20);
    auto& close = ButtonWidget(window, "btnClose", kTopRight, {-8, -8}, {44, 44}, kCloseColor);
    Label(close, "Text", kCenter, {0, 0}, {40, 40}, 24, "X");
    // Holds a Ref and tests it, so a press after the manager is gone does nothing.
    close.GetComponent<eng::Button>()->onClick.AddListener([self = eng::Ref<AchivementManager>(manager)] {
        if (self) self->CloseAchivement();
    });
    // Starts 90 below the window's top and is 560 high, so it ends at 650 of the window's 660. The
    // row width of 640 leaves 30 on either side.
    auto& view = Widget(window, "Scroll View", kTop, {0, -90}, {kRowSize.x, kViewHeight});
    // Zero height, since no rows exist yet when the panel is built.
    auto& content = Widget(view, "Content", kTop, {0, 0}, {kRowSize.x, 0});
    content.AddComponent<eng::VerticalLayoutGroup>().spacing = 8;
    view.AddComponent<eng::ScrollRect>().content = content.GetComponent<eng::RectTransform>();
    manager.content = content;
}

// Shown over the screen's edge while the panel is closed, so it lives beside the panel.
void BuildMarker(eng::GameObject& root) {
    Place(root, kTopLeft, {20, -20}, {220, 40});
    Overlay(root, kMarker);
    Label(root, "Text", kCenter, {0, 0}, {220, 40}, 18, "Achievement to claim!");
    root.SetActive(false);
}

}  // namespace

void AchivementPanelPrefab::Register() {
    eng::Prefabs::Register("AchievementPanel", BuildPanel);
    eng::Prefabs::Register("AchievementRow", BuildRow);
    eng::Prefabs::Register("AchievementMarker", BuildMarker);
}

// Returns the panel, or null when it could not be created; a marker made before that stays on the
// canvas.
eng::GameObject* AchivementPanelPrefab::Place(eng::GameObject& canvas) {
    eng::GameObject* marker = eng::Instantiate("AchievementMarker", &canvas.transform());
    if (marker) marker->SetName("AchievementMarker");
    eng::GameObject* panel = eng::Instantiate("AchievementPanel", &canvas.transform());
    if (!panel) return nullptr;
    panel->SetName("AchievementPanel");
    // Relies on BuildPanel having added the manager to the panel's root. A marker that failed to
    // build is passed on as null.
    panel->GetComponent<AchivementManager>()->notifQuest = marker;
    return panel;
}
