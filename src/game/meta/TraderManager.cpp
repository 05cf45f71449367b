/*
 * Draws discount deals into the player record, shows them and the regular offers as rows in four
 * groups, and carries a click through confirmation to payment. A row holds a source and an index,
 * not a pointer, and Resolve turns that pair back into the live list entry whenever it is needed.
 * Start draws before it calls Init, because Init reads the discount deals from the record. Buy
 * ends in Init, which replaces the rows, so anything that must outlast a rebuild is kept as a
 * DealRef.
 */
#include "game/meta/TraderManager.h"

#include <algorithm>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/DailyTraderSO.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/Notice.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/meta/DreamCurrency.h"

namespace Hollowick {

namespace {

using PanelChildren::SetShown;

constexpr float kFadeSeconds = 0.2f;

void ClearRows(eng::GameObject* group) {
    if (!group) return;
    // Works on a copy of the child list, so the loop does not depend on the parent's own list
    // while the rows are being removed.
    const std::vector<eng::Transform*> rows = group->transform().children();
    for (eng::Transform* row : rows) {
        row->gameObject().SetActive(false);  // out of the layout before the deferred destroy
        eng::Object::Destroy(row->gameObject());
    }
}

}  // namespace

void TraderManager::Awake() {
    instance = this;
}

void TraderManager::Start() {
    // The flag lives in the record: once it is set, later starts keep the saved deals together
    // with their bought marks.
    if (DATA::d && !DATA::d->playerData.setupDiscount) DrawDeals();
    Init();
}

// Draws without repeats from the catalogue: a catalogue with fewer than three deals gives what it
// has. The flag is set once the deals are in the record.
void TraderManager::DrawDeals() {
    PlayerData& record = DATA::d->playerData;
    record.dailyDiskon.clear();
    auto catalogue = eng::Resources::Load<DailyTraderSO>("Trader/Daily");
    // Leaves before the flag is set and before the save, so the next Start tries the draw again.
    if (!catalogue) {
        eng::Log::Warning("TraderManager: no deals at Trader/Daily; nothing drawn");
        return;
    }
    std::vector<DailyBigDeal>& deals = catalogue->dailyBigDealList;
    // The marks sit on the loaded catalogue itself, so those of an earlier draw are cleared first.
    // The picking below goes by `open` and does not read them.
    for (DailyBigDeal& deal : deals) deal.isAlreadyChosen = false;
    const int wanted = std::min<int>(kDealsDrawn, static_cast<int>(deals.size()));
    if (wanted < kDealsDrawn)
        eng::Log::Warning("TraderManager: Trader/Daily holds " + std::to_string(deals.size()) +
                          " deals; all of them are offered");
    // The indexes not chosen yet; each draw takes one, so the draw ends after `wanted` picks.
    std::vector<int> open(deals.size());
    for (size_t i = 0; i < open.size(); ++i) open[i] = static_cast<int>(i);
    for (int drawn = 0; drawn < wanted; ++drawn) {
        // `pick` is a position in `open`, not a deal index. With five deals, pick 1 takes deal 1
        // and leaves {0, 2, 3, 4}; a second pick 1 then takes deal 2.
        const int pick = eng::Random::Range(0, static_cast<int>(open.size()));
        DailyBigDeal& deal = deals[open[pick]];
        open.erase(open.begin() + pick);
        deal.isAlreadyChosen = true;
        // The record gets its own copy, so a later purchase marks that copy as bought and not the
        // catalogue's entry.
        record.dailyDiskon.push_back(deal);
        eng::Log::Info("berpakali sih : " + deal.id);
    }
    record.setupDiscount = true;
    DATA::d->SaveData();
}

void TraderManager::OpenTrader(bool isOpen) {
    IsShow = isOpen;
    SFXManager::PlayIfAny("Click");
    auto* group = panelTrader ? panelTrader->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) return;
    // A fade still running from the last open or close would go on pulling alpha towards the other
    // end.
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, isOpen ? 1.0f : 0.0f, kFadeSeconds).SetUpdate(true);
    // Input switches at once rather than with the fade, so a closing panel stops taking clicks
    // while it is still partly visible.
    group->blocksRaycasts = isOpen;
    group->interactable = isOpen;
}

// Null means either a missing group or a missing template; Init then stops filling that group.
eng::GameObject* TraderManager::CreateRow(eng::GameObject* group) {
    if (!group) return nullptr;
    eng::GameObject* row = eng::Instantiate(traderPrefabs, &group->transform());
    if (!row) {
        eng::Log::Error("TraderManager: no row template '" + traderPrefabs + "'");
        return nullptr;
    }
    row->transform().SetLocalScale(eng::Vector3(1));
    return row;
}

void TraderManager::Init() {
    for (eng::GameObject* group :
         {groupDiscount.get(), groupDarkness.get(), groupKeys.get(), groupGoldSoul.get()})
        ClearRows(group);
    rows.clear();
    if (!DATA::d) return;
    const std::vector<DailyBigDeal>& drawn = DATA::d->playerData.dailyDiskon;
    for (size_t i = 0; i < drawn.size(); ++i) {
        eng::GameObject* row = CreateRow(groupDiscount.get());
        if (!row) break;
        SetShown(*row, "Discount", true);
        SetShown(*row, "Buy", !drawn[i].isBuyyed);
        SetShown(*row, "AlreadyBuy", drawn[i].isBuyyed);
        SetShown(*row, "CheckList", drawn[i].isBuyyed);
        // The index is the deal's place in dailyDiskon, which is what Resolve expects for this
        // source.
        SetUp(drawn[i], *row, {Source::discount, static_cast<int>(i)});
    }
    const std::pair<Source, eng::GameObject*> regular[] = {{Source::darkness, groupDarkness.get()},
                                                           {Source::keys, groupKeys.get()},
                                                           {Source::goldSoul, groupGoldSoul.get()}};
    for (const auto& [source, group] : regular) {
        for (int i = 0;; ++i) {
            // Resolve returns null one past the end, and that ends the loop: with two deals,
            // indexes 0 and 1 give rows and index 2 breaks out.
            const DailyBigDeal* deal = Resolve({source, i});
            if (!deal) break;
            eng::GameObject* row = CreateRow(group);
            if (!row) break;
            SetUp(*deal, *row, {source, i});
        }
    }
    // The clicked row was replaced by the rebuild: scroll to the new row of the same deal.
    if (target && current) StartTask(ScrollToCurrent(*current));
}

// Fills a row from its deal and records the pair for RowOf. A purse type that DreamCurrency does
// not know leaves the template's own title or picture in place.
void TraderManager::SetUp(const DailyBigDeal& d1, eng::GameObject& row, DealRef ref) {
    rows.emplace_back(ref, &row);
    if (const DreamCurrency* payout = DreamCurrency::Of(d1.typeValue)) {
        if (auto* title = PanelChildren::Component<eng::Text>(row, "txtTitle"))
            title->text = payout->title + std::to_string(d1.value) + "x";
        if (auto* icon = PanelChildren::Component<eng::Image>(row, "Icon")) icon->sprite = payout->Icon();
    }
    if (const DreamCurrency* price = DreamCurrency::Of(d1.typePrice))
        if (auto* reward = PanelChildren::Component<eng::Image>(row, "Buy/reward"))
            reward->sprite = price->Icon();
    if (auto* value = PanelChildren::Component<eng::Text>(row, "Buy/reward/value"))
        value->text = std::to_string(d1.price);
    if (auto* button = PanelChildren::Component<eng::Button>(row, "Buy")) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(
            [self = eng::Ref<TraderManager>(this), ref, handle = eng::Ref<eng::GameObject>(&row)] {
                // Both handles are tested at the press, because the trader or the row may be gone
                // by then.
                if (self && handle) self->BuyUp(ref, *handle);
            });
    }
}

void TraderManager::BuyUp(DealRef d1, eng::GameObject& row) {
    const DailyBigDeal* deal = Resolve(d1);
    if (!deal) return;
    // Set before the notice opens, because the confirmation passes no deal along: Buy takes
    // whatever `current` holds.
    target = &row;
    current = d1;
    confirming = true;
    if (!Notice::notice) {
        eng::Log::Warning("TraderManager: no notice to confirm the purchase; nothing bought");
        return;
    }
    Notice::notice->NotifUpConfirmRefund(
        "Notice!", "Are you sure to buy it?",
        [self = eng::Ref<TraderManager>(this)] {
            if (self) self->Buy();
        },
        deal->typePrice, std::to_string(deal->price));
}

void TraderManager::Buy() {
    DailyBigDeal* deal = current ? Resolve(*current) : nullptr;
    if (!deal || !DATA::d || !confirming) return;
    // Used up before the checks below, so a refused purchase needs a new click and a new
    // confirmation.
    confirming = false;
    // A drawn deal sells once, even when it is offered again.
    if (current->source == Source::discount && deal->isBuyyed) return;
    PlayerData& record = DATA::d->playerData;
    const DreamCurrency* price = DreamCurrency::Of(deal->typePrice);
    if (!price) {
        Init();
        return;
    }
    // A balance equal to the price is enough: 50 buys a deal priced 50, 49 does not.
    if (price->Balance(record) < deal->price) {
        if (Notice::notice) Notice::notice->NotifUp("Notice!", price->notEnough);
        Init();
        return;
    }
    // The bought mark, the debit and the credit all come before the one save, so it holds them
    // together. Pay adds a signed amount, hence the minus for the price.
    deal->isBuyyed = true;
    price->Pay(record, -deal->price);
    if (const DreamCurrency* payout = DreamCurrency::Of(deal->typeValue)) payout->Pay(record, deal->value);
    DATA::d->SaveData();
    if (CurrencyUI::currencyUI) CurrencyUI::currencyUI->Refresh();
    SFXManager::PlayIfAny("TakeCurrency");
    Init();
}

// Searches from the back, so the last of several deals with the same id wins. The pointer leads
// into `list` and lasts only as long as its elements stay in place.
const DailyBigDeal* TraderManager::FindByID(std::string_view id, const std::vector<DailyBigDeal>& list) {
    auto it = std::find_if(list.rbegin(), list.rend(), [id](const DailyBigDeal& d) { return d.id == id; });
    return it == list.rend() ? nullptr : &*it;
}

DailyBigDeal* TraderManager::Resolve(DealRef ref) {
    std::vector<DailyBigDeal>* list = nullptr;
    switch (ref.source) {
        case Source::discount:
            list = DATA::d ? &DATA::d->playerData.dailyDiskon : nullptr;
            break;
        case Source::darkness:
            list = &penjualanDarkness;
            break;
        case Source::keys:
            list = &penjualanKeys;
            break;
        case Source::goldSoul:
            list = &penjualanGoldSoul;
            break;
    }
    // Covers a missing record, a negative index and an index past the end, so callers need only a
    // null test.
    if (!list || ref.index < 0 || ref.index >= static_cast<int>(list->size())) return nullptr;
    return &(*list)[ref.index];
}

eng::GameObject* TraderManager::RowOf(DealRef ref) const {
    // The handle is tested too, so a row destroyed since the last rebuild counts as not found.
    for (const auto& [deal, row] : rows)
        if (deal == ref && row) return row.get();
    return nullptr;
}

// Takes the reference by value, because the coroutine goes on after the caller has returned.
eng::Task TraderManager::ScrollToCurrent(DealRef ref) {
    // Init has only just created the rows; their positions are read after the frame's layout has
    // had its turn.
    co_await eng::EndOfFrame();
    target = RowOf(ref);
    auto* content = contentPanel ? contentPanel->GetComponent<eng::RectTransform>() : nullptr;
    auto* view = scrollRect ? scrollRect->GetComponent<eng::RectTransform>() : nullptr;
    auto* row = target ? target->GetComponent<eng::RectTransform>() : nullptr;
    if (!content || !view || !row) co_return;
    const float scale = eng::RectTransform::ScaleFactorOf(*contentPanel);
    const float origin = view->screenPosition().y;
    const float a = (content->screenPosition().y - origin) / scale;
    const float b = (row->screenPosition().y - origin) / scale;
    // The view's origin cancels out, leaving the distance from content to row in canvas units.
    // With scale 2, origin 400, content at 1000 and row at 600, a is 300, b is 100 and the offset
    // is 200. Content and row move together, so the current scroll position does not change the
    // result.
    content->anchoredPosition.y = a - b;
}

}  // namespace Hollowick
