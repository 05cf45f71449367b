#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/config/ShopData.h"
#include "game/config/ShopSO.h"

namespace eng {
class Animator;
}

// The talent shop: one card per active talent with its level, its value now and next and its
// price, which grows by 2.6 per level. Buying a level pays coin, saves, rebuilds the stat sheet
// and hands the new values to the player's mover, health, soldiers and bag label at once.
class ShopManager : public eng::Component {
public:
    static constexpr float kPriceGrowth = 2.6f;

    eng::Ref<eng::GameObject> shopPanel;  // with a CanvasGroup
    std::string shopPrefabs;              // the card template
    eng::Ref<eng::GameObject> content;
    std::shared_ptr<ShopSO> shopSOs;  // "Talent/Talent" when the scene sets none
    std::vector<ShopData> shopNonActive;
    std::optional<ShopData> current;
    eng::Ref<eng::GameObject> hud;  // whose "ShopMenuButton" opens the shop; none in the home

    void Start() override;

    void OpenShop(bool isOpen);
    void InitMyShop();
    void Init();
    void Upgrade(const ShopData& talent, int price);

    // round(2.6^level x cost) in single precision, halves to even; held at the ends of an int.
    static int Price(int costUpgrade, int level);
    // The talent's value at `level`, as the cards write it.
    static std::string ValueText(const ShopData& talent, int level);

private:
    void WireMenuButton();
    void BuildCard(const ShopData& talent, int level);
    // The move-speed talent's animation factor, scalingPerLevel x level + 1, set on the model's
    // speed parameter (the same way at start and after each purchase).
    void ApplyMoveSpeedAnimation() const;
    void ApplyToPlayer(const ShopData& talent) const;
    eng::GameObject* Player() const;
    eng::Animator* PlayerModelAnimator() const;
};
