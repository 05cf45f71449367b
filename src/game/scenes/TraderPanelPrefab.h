#pragma once

namespace eng {
class GameObject;
}

// "TraderPanel": the dream home's trader window: four columns (today's deals, then the regular
// offers paying darkness, keys and gold soul) in one scrolling content, a close button, and its
// TraderManager with the regular offers of "Trader/Offers". "TraderRow": one deal ("Discount",
// "Buy" with "reward"/"value", "AlreadyBuy", "CheckList", "txtTitle", "Icon").
struct TraderPanelPrefab {
    static void Register();
    static eng::GameObject* Place(eng::GameObject& canvas);
};
