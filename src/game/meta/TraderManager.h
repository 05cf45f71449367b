#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/DailyBigDeal.h"

namespace Hollowick {

// The dream home's trader: three discount deals drawn once per record and kept in it, and three
// regular offer lists, one per purse paid out. A purchase is confirmed first, then checks and
// debits the price's purse, credits the payout's, saves and rebuilds the panel.
class TraderManager : public eng::Component {
public:
    static inline eng::Ref<TraderManager> instance;
    static constexpr int kDealsDrawn = 3;

    // Which list a row's deal comes from.
    enum class Source { discount, darkness, keys, goldSoul };
    struct DealRef {
        Source source = Source::discount;
        int index = 0;
        bool operator==(const DealRef&) const = default;
    };

    eng::Ref<eng::GameObject> panelTrader;  // with a CanvasGroup
    eng::Ref<eng::GameObject> groupDiscount;
    eng::Ref<eng::GameObject> groupDarkness;
    eng::Ref<eng::GameObject> groupKeys;
    eng::Ref<eng::GameObject> groupGoldSoul;
    std::string traderPrefabs;  // the row template
    eng::Ref<eng::GameObject> contentPanel;
    eng::Ref<eng::GameObject> scrollRect;  // the view the content scrolls in
    bool IsShow = false;
    std::vector<DailyBigDeal> penjualanDarkness;
    std::vector<DailyBigDeal> penjualanKeys;
    std::vector<DailyBigDeal> penjualanGoldSoul;
    eng::Ref<eng::GameObject> target;  // the row last clicked, until the rebuild replaces it
    std::optional<DealRef> current;    // the deal being bought

    void Awake() override;
    void Start() override;

    void OpenTrader(bool isOpen);
    void Init();
    void SetUp(const DailyBigDeal& d1, eng::GameObject& row, DealRef ref);
    void BuyUp(DealRef d1, eng::GameObject& row);
    void Buy();
    static const DailyBigDeal* FindByID(std::string_view id, const std::vector<DailyBigDeal>& list);

    // The row built for a deal by the last rebuild, or null.
    eng::GameObject* RowOf(DealRef ref) const;

private:
    void DrawDeals();
    DailyBigDeal* Resolve(DealRef ref);
    eng::GameObject* CreateRow(eng::GameObject* group);
    eng::Task ScrollToCurrent(DealRef ref);

    std::vector<std::pair<DealRef, eng::Ref<eng::GameObject>>> rows;
    bool confirming = false;  // a confirmation is open; its first press buys, a second one nothing
};

}  // namespace Hollowick
