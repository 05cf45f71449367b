#include "game/scenes/RequestBoardPrefab.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/home/CardPulse.h"
#include "game/home/RequestManager.h"
#include "game/home/StatusRequest.h"
#include "game/scenes/UiWidgets.h"

namespace {

using namespace UiWidgets;

constexpr eng::Color kCard{0.16f, 0.13f, 0.22f, 0.9f};
constexpr eng::Color kCardGlow{0.3f, 0.5f, 0.28f, 0.95f};
constexpr eng::Color kSold{0.35f, 0.35f, 0.38f, 0.9f};
constexpr eng::Color kClaim{0.3f, 0.75f, 0.3f, 1};
constexpr eng::Color kHint{0.85f, 0.8f, 0.7f, 1};
constexpr eng::Color kMet{0.3f, 0.6f, 0.3f, 0.6f};
constexpr eng::Color kCoin{1, 0.82f, 0.25f, 1};
constexpr eng::Color kTitle{1, 0.85f, 0.4f, 1};

constexpr eng::Vector2 kCardSize{330, 64};
// An item: its picture, with the product's name and the count beside it.
constexpr eng::Vector2 kRowSize{150, 40};
constexpr float kItemsWidth = 206;  // between the card's icon and its reward
constexpr float kCardGap = 8;       // as the board stacks its cards
// Where a new card's "Parent" waits before it slides in: beside the board, off to the right.
constexpr eng::Vector2 kSlideInOffset{360, 0};

eng::Text& Caption(eng::GameObject& object, std::string text, float fontSize,
                   eng::Color color = eng::Color::White()) {
    auto& label = object.AddComponent<eng::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

void BuildBoard(eng::GameObject& root) {
    // Right side, under the coin and gem counters and clear of the dash button.
    const float cardsHeight = 4 * kCardSize.y + 3 * kCardGap;
    Place(root, kTopRight, {-20, -124}, {kCardSize.x, cardsHeight + 28});
    Caption(Widget(root, "Title", kTop, {0, 0}, {kCardSize.x, 24}), "King's Requests", 18, kTitle);
    auto& content = Widget(root, "Content", kTop, {0, -28}, {kCardSize.x, cardsHeight});
    auto& board = root.AddComponent<RequestManager>();
    board.contentRequest = content;
    board.prefabsRequest = "Request Card";
    board.prefabsStorage = "Request Item";
}

// Only a card's "Parent" takes touches; everything drawn on it is an overlay.
void BuildCardFace(eng::GameObject& parent) {
    Overlay(Widget(parent, "Icon", kLeft, {6, 0}, {48, 48}), eng::Color::White());
    Widget(parent, "GroupStorageRequired", kLeft, {60, 6}, {kItemsWidth, kRowSize.y});
    Caption(Widget(parent, "Panel_1", kBottom, {-30, 1}, {190, 14}), "Forge what is missing", 12, kHint);
    auto& claim = Widget(parent, "Panel_2", kBottom, {-30, 1}, {190, 16});
    Overlay(claim, kClaim, "round");
    Caption(Widget(claim, "txtClaim", kCenter, {0, 0}, {190, 16}), "CLAIM!", 14);
    claim.SetActive(false);
    auto& hand = Widget(parent, "HandTutorial", kBottom, {60, -10}, {32, 32});
    Overlay(hand, eng::Color::White(), "hand");
    hand.SetActive(false);

    auto& reward = Widget(parent, "Reward", kRight, {-4, 0}, {54, 56});
    auto& coins = Child(reward, "PrefabStorage");
    Stretch(coins);
    Overlay(Widget(coins, "Icon", kTop, {0, -2}, {24, 24}), eng::Color::White(), "coin");
    Caption(Widget(coins, "txtValue", kBottom, {0, 2}, {54, 20}), "0", 15, kCoin);
}

void BuildCard(eng::GameObject& root) {
    Place(root, kTop, {0, 0}, kCardSize);
    auto& parent = Child(root, "Parent");
    Stretch(parent).anchoredPosition = kSlideInOffset;
    auto& image = parent.AddComponent<eng::Image>();
    image.color = kCard;
    parent.AddComponent<eng::Button>();
    parent.AddComponent<StatusRequest>();
    parent.AddComponent<CardPulse>().pulseColor = kCardGlow;
    BuildCardFace(parent);

    auto& sold = Child(parent, "Sold");
    Stretch(sold);
    Overlay(sold, kSold);
    sold.AddComponent<eng::CanvasGroup>().alpha = 0;
    sold.transform().SetLocalScale(eng::Vector3(1.6f));
    Caption(Widget(sold, "txtSold", kCenter, {0, 0}, {kCardSize.x, 36}), "SOLD", 28);
}

void BuildItemRow(eng::GameObject& root) {
    Place(root, kLeft, {0, 0}, kRowSize);
    Overlay(root, kMet, "round");
    Overlay(Widget(root, "Image", kLeft, {4, 0}, {32, 32}), eng::Color::White());
    const eng::Vector2 besideImage{kRowSize.x - 40, 18};
    Caption(Widget(root, "txtName", kTopLeft, {38, -2}, besideImage), "", 13);
    Caption(Widget(root, "txtValue", kTopLeft, {38, -20}, besideImage), "0/0", 14);
    auto& tick = Widget(root, "checkList", kTopRight, {0, 0}, {14, 14});
    Overlay(tick, kClaim, "circle");
    tick.SetActive(false);
}

}  // namespace

void RequestBoardPrefab::Register() {
    eng::Prefabs::Register("Request Board", BuildBoard);
    eng::Prefabs::Register("Request Card", BuildCard);
    eng::Prefabs::Register("Request Item", BuildItemRow);
}
