/*
 * Registers two interface prefabs, the trader window and a single offer row, and places the window
 * on a canvas. The window's builder adds a TraderManager to its root and then hands it the scroll
 * view, the four column groups and the regular offers. Rows are not built with the window: the
 * manager is given their prefab name, so both names have to be registered.
 */
#include "game/scenes/TraderPanelPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/config/TraderOffers.h"
#include "game/meta/TraderManager.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;
using Hollowick::TraderManager;

constexpr eng::Color kRow{0.24f, 0.2f, 0.3f, 1};
constexpr eng::Color kBought{0.35f, 0.35f, 0.38f, 1};
constexpr eng::Color kDiscount{0.9f, 0.3f, 0.25f, 1};
constexpr eng::Color kTick{0.4f, 0.85f, 0.45f, 1};
constexpr eng::Vector2 kRowSize{250, 84};
constexpr float kColumnWidth = 260;

void BuildRow(eng::GameObject& root) {
    auto& rect = root.AddComponent<eng::RectTransform>();
    // Anchors and pivot meet in one point, which makes sizeDelta the row's actual size.
    rect.anchorMin = rect.anchorMax = rect.pivot = kTop;
    rect.sizeDelta = kRowSize;
    Picture(root, kRow);
    Overlay(Widget(root, "Icon", kLeft, {8, 0}, {48, 48}), eng::Color::White());
    Label(root, "txtTitle", kTopLeft, {62, -6}, {180, 30}, 20);
    auto& discount = Widget(root, "Discount", kTopLeft, {2, -2}, {52, 18});
    Overlay(discount, kDiscount);
    Label(discount, "Text", kCenter, {0, 0}, {52, 18}, 13, "DEAL");
    discount.SetActive(false);
    auto& buy = ButtonWidget(root, "Buy", eng::Vector2(1, 0), {-8, 6}, {120, 38}, kBuyColor);
    auto& reward = Widget(buy, "reward", kLeft, {6, 0}, {26, 26});
    Overlay(reward, eng::Color::White());
    Label(reward, "value", kLeft, {30, 0}, {80, 26}, 18);
    // Has the same corner, offset and size as Buy and is created after it, so once shown it covers
    // the button exactly. Like the discount tag and the tick it starts switched off, which leaves
    // a new row looking like an ordinary unsold offer.
    auto& bought = Widget(root, "AlreadyBuy", eng::Vector2(1, 0), {-8, 6}, {120, 38});
    Overlay(bought, kBought);
    Label(bought, "Text", kCenter, {0, 0}, {120, 38}, 16, "Bought");
    bought.SetActive(false);
    auto& tick = Widget(root, "CheckList", kLeft, {8, 0}, {48, 48});
    Overlay(tick, kTick, "circle");
    tick.SetActive(false);
}

eng::GameObject& Column(eng::GameObject& content, std::string name, int index, const char* heading) {
    // Centres four columns around 0, with 1.5 as the middle of indices 0 to 3: they land at -390,
    // -130, 130 and 390. A fifth column would need a new middle value.
    const float x = (static_cast<float>(index) - 1.5f) * kColumnWidth;
    Label(content, "txt" + name, kTop, {x, 0}, {kColumnWidth, 30}, 20, heading);
    // `name` is moved away here, so the heading above has to use it first.
    auto& group = Widget(content, std::move(name), kTop, {x, -36}, {kRowSize.x, 0});
    // A row is 84 high, so with this spacing a new one starts every 90 units.
    group.AddComponent<eng::VerticalLayoutGroup>().spacing = 6;
    return group;
}

void BuildPanel(eng::GameObject& root) {
    // The window starts hidden and also not interactable.
    HiddenBackdrop(root, kPanelDim).interactable = false;
    auto& trader = root.AddComponent<TraderManager>();
    trader.panelTrader = root;
    trader.traderPrefabs = "TraderRow";
    auto& window = Widget(root, "Window", kCenter, {0, 0}, {1080, 560});
    Picture(window, kPanelWindow);
    Label(window, "txtTitle", kTop, {0, -10}, {400, 40}, 30, "Trader");
    auto& close = ButtonWidget(window, "btnClose", kTopRight, {-8, -8}, {44, 44}, kCloseColor);
    Label(close, "Text", kCenter, {0, 0}, {40, 40}, 24, "X");
    // Closing goes through the manager and does not touch the panel directly. The Ref keeps a late
    // click harmless after the manager is destroyed.
    close.GetComponent<eng::Button>()->onClick.AddListener([self = eng::Ref<TraderManager>(trader)] {
        if (self) self->OpenTrader(false);
    });
    auto& view = Widget(window, "Scroll View", kTop, {0, -60}, {1060, 490});
    auto& content = Widget(view, "Content", kTop, {0, 0}, {1060, 490});
    trader.scrollRect = view;
    trader.contentPanel = content;
    trader.groupDiscount = Column(content, "GroupDiscount", 0, "Today's deals");
    trader.groupDarkness = Column(content, "GroupDarkness", 1, "Darkness");
    trader.groupKeys = Column(content, "GroupKeys", 2, "Keys");
    trader.groupGoldSoul = Column(content, "GroupGoldSoul", 3, "Gold soul");

    // Without the resource the window is still built: a warning is logged and the manager's three
    // regular offer fields stay as they were.
    if (auto offers = eng::Resources::Load<TraderOffers>("Trader/Offers")) {
        trader.penjualanDarkness = offers->penjualanDarkness;
        trader.penjualanKeys = offers->penjualanKeys;
        trader.penjualanGoldSoul = offers->penjualanGoldSoul;
    } else {
        eng::Log::Warning("TraderPanel: no regular offers at Trader/Offers");
    }
}

}  // namespace

void TraderPanelPrefab::Register() {
    eng::Prefabs::Register("TraderPanel", BuildPanel);
    eng::Prefabs::Register("TraderRow", BuildRow);
}

// The instance is named explicitly so that it can be found under the plain prefab name. A failed
// instantiation comes back as null for the caller to handle.
eng::GameObject* TraderPanelPrefab::Place(eng::GameObject& canvas) {
    eng::GameObject* panel = eng::Instantiate("TraderPanel", &canvas.transform());
    if (panel) panel->SetName("TraderPanel");
    return panel;
}
