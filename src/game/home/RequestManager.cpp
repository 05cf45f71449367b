/*
 * Keeps the list of open requests in the player record and the cards on screen in step. Start
 * loads the catalogue, tidies the saved list, fills it through GetRequest and lets Init run one
 * CreateRequest task per shown request. A card's button starts FinishRequest, which takes the
 * products, pays, erases the request, draws a replacement and calls Init again. Cards are tied to
 * requests by name alone: the card object carries the request's ID. Whatever depends on Shows
 * needs `requests` and `products` loaded first.
 */
#include "game/home/RequestManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <set>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/core/Saturated.h"
#include "game/core/UICurrencyManager.h"
#include "game/home/CardPulse.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/StatusRequest.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

using Definitions = std::vector<std::shared_ptr<RequestKingSO>>;

constexpr float kLayoutGap = 8;  // pixels between cards, and between the rows of a card
// The wait grows by this much for each position past `indexRequestYangDiremove`.
constexpr int kSlideInStaggerMs = 300;

// The content holds no layout of its own: cards stack downward by board position, rows run right.
void PlaceInColumn(eng::GameObject& card, int index) {
    // Y runs upward, hence the minus: a card 100 high at index 2 sits at -2 * (100 + 8) = -216.
    if (auto* rect = card.GetComponent<eng::RectTransform>())
        rect->anchoredPosition = {0, -static_cast<float>(index) * (rect->sizeDelta.y + kLayoutGap)};
}

void PlaceInRow(eng::GameObject& row, int index) {
    if (auto* rect = row.GetComponent<eng::RectTransform>())
        rect->anchoredPosition = {static_cast<float>(index) * (rect->sizeDelta.x + kLayoutGap), 0};
}

// How many of the item's product the player holds.
int Have(const Storage& item) {
    // A missing record, an unresolved product and one absent from the stock all count as 0 held,
    // so callers need no separate null case.
    auto product = item.GetMaterial();
    const Storage* owned = product && DATA::d ? DATA::d->FindHasilOlah(product->nama) : nullptr;
    return owned ? owned->amount : 0;
}

void Fly(eng::Vector3 from, const std::string& icon, const eng::RectTransform* counter, eng::Vector3 size,
         eng::Color color) {
    UICurrencyManager* hud = UICurrencyManager::Instance.get();
    // Only the animation is skipped here; PayRewards has already credited the reward by the time
    // it calls this.
    if (!hud || !counter) return;
    const eng::Vector2 to = counter->screenPosition();
    hud->CurrencyUIAnimation(from, icon, {to.x, to.y, 0}, size, color);
}

// Clamps instead of wrapping: a total of 3,000,000,000 comes back as 2,147,483,647.
int SaturatedInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void RequestManager::Awake() {
    instance = this;
}

void RequestManager::Start() {
    requests = eng::Resources::LoadAll<RequestKingSO>("RequestKing");
    products.clear();
    for (const auto& product : eng::Resources::LoadAll<MaterialSO>("HasilOlah"))
        products.insert(product->name);
    // The order matters from here: both clean-up steps judge requests by the catalogues just
    // loaded, and the unmakeable ones must be gone before the draw so that their places are
    // filled.
    ReportUnresolvedRequests();
    DropUnmakeableRequests();
    GetRequest(4);
    if (contentRequest) {
        // Clears out cards already sitting in the content, stopping their tweens first. They
        // remain children until the frame ends, so the Init below relies on GetTransformByID
        // passing over them.
        const std::vector<eng::Transform*> placed = contentRequest->transform().children();
        for (eng::Transform* card : placed) {
            eng::Tweens::Kill(*card);
            eng::Object::Destroy(card->gameObject());
        }
    }
    Init(true);
    indexRequestYangDiremove = 3;
}

// Hands out copies, because Shown points into the record's list and the card tasks started from
// this result can outlive a change to it.
std::vector<RequestData> RequestManager::CurrentRequest() const {
    std::vector<RequestData> open;
    for (const RequestData* request : Shown()) open.push_back(*request);
    return open;
}

bool RequestManager::Shows(const RequestData& request) const {
    // The emptiness test is needed because all_of is true for an empty list, which would let a
    // request without needs through as claimable.
    return FindDefinition(request.ID) && !request.modifiedRequestItems.empty() &&
           std::ranges::all_of(request.modifiedRequestItems,
                               [this](const Storage& item) { return IsProduct(item); });
}

bool RequestManager::IsProduct(const Storage& item) const {
    // Both must hold: the item is flagged as a product and its name was among those loaded at
    // start.
    return item.isHasilOlah && products.contains(item.materialSO);
}

std::vector<const RequestData*> RequestManager::Shown() const {
    std::vector<const RequestData*> shown;
    if (!DATA::d) return shown;
    for (const RequestData& request : DATA::d->playerData.requestData)
        if (Shows(request)) shown.push_back(&request);
    return shown;
}

void RequestManager::GetRequest(int count) {
    if (!DATA::d) {
        eng::Log::Warning("RequestManager: no player record, no request drawn");
        return;
    }
    // Counted afresh before each draw, since a draw may append. Requests held back from the board
    // do not take up a place.
    const auto full = [&] { return static_cast<int>(Shown().size()) >= requestTotalCount; };
    if (full()) return;
    // A count of 3 also means four draws; zero or less means none. A draw that finds no free
    // definition adds nothing but is still used up, so the board can end below its limit.
    const int draws = count >= 2 ? 4 : std::max(count, 0);
    const int lowerLevel = DATA::d->playerData.level - 1;
    for (int i = 0; i < draws && !full(); ++i) {
        // The current level comes first and is asked for until one such request is open; the
        // remaining draws then go to the lower levels. At player level 6 those are scaled with 5.
        if (ChooseCurrenctLevelRequest())
            GetRequestCurrentLevel();
        else
            GetRequestUnderLevelWithScaling(lowerLevel);
    }
    DATA::d->SaveData();
}

// The index handed to each task is the position among shown requests, not in the saved list, so
// held-back requests leave no gap in the column.
void RequestManager::Init(bool playAnimateAll) {
    const std::vector<RequestData> open = CurrentRequest();
    for (int i = 0; i < static_cast<int>(open.size()); ++i)
        StartTask(CreateRequest(open[i], i, playAnimateAll));
}

// The request is taken by value because the task may pause at the delay below, after the caller's
// list is gone. An existing card with the same ID is refreshed in place; otherwise a new one is
// made.
eng::Task RequestManager::CreateRequest(RequestData requestKing, int index, bool playAnimateAll) {
    auto definition = FindDefinition(requestKing.ID);
    if (!definition || !contentRequest || !DATA::d) co_return;
    eng::Transform* existing = GetTransformByID(requestKing);
    eng::GameObject* card = existing ? &existing->gameObject() : CreateCard(requestKing, index);
    if (!card) co_return;
    PlaceInColumn(*card, index);
    eng::Transform* parentTransform = card->transform().Find("Parent");
    if (!parentTransform) {
        eng::Log::Error("RequestManager: the card template has no \"Parent\"");
        co_return;
    }
    eng::GameObject& parent = parentTransform->gameObject();
    if (auto* icon = PanelChildren::Component<eng::Image>(parent, "Icon")) icon->sprite = definition->sprite;

    // Filling the rows also decides whether the request can be claimed, so it has to come before
    // the panels, pulse and button are set.
    const bool claimable = FillItemRows(parent, requestKing);
    auto* status = parent.GetComponent<StatusRequest>();
    auto* button = parent.GetComponent<eng::Button>();
    auto* pulse = parent.GetComponent<CardPulse>();
    PanelChildren::SetShown(parent, "Panel_1", !claimable);
    PanelChildren::SetShown(parent, "Panel_2", claimable);
    // A refreshed card still has its earlier listener; without this, one click would start several
    // claims.
    if (button) button->onClick.RemoveAllListeners();
    if (claimable) {
        if (pulse) pulse->Play();
        if (button) {
            // The listener holds references that it tests on the click, since the manager or the
            // card may have been destroyed by then, and its own copy of the request.
            eng::Ref<RequestManager> self = this;
            eng::Ref<eng::GameObject> tf = &parent;
            button->onClick.AddListener([self, tf, requestKing] {
                if (self && tf) self->StartTask(self->FinishRequest(requestKing, *tf));
            });
        }
        // The tutorial hand appears only on a card that can be claimed while the stage is 4 or
        // lower.
        if (DATA::d->playerData.tutorialStage <= 4) {
            TutorialFerrowind::Raise(5);
            PanelChildren::SetShown(parent, "HandTutorial", true);
        }
    } else if (pulse) {
        pulse->Pause();
    }
    if (status) status->isCanClaim = claimable;
    if (auto* reward = PanelChildren::Component<eng::Text>(parent, "Reward/PrefabStorage/txtValue"))
        reward->text = std::to_string(GetRewardValue(requestKing));
    // FinishRequest switches all the buttons off, so cards that survive a claim get theirs back
    // here.
    if (button) button->interactable = true;

    if (!playAnimateAll || index < indexRequestYangDiremove) co_return;
    // Held as references and tested again after the wait, because the card can be destroyed in the
    // meantime.
    eng::Ref<eng::Button> buttonRef = button;
    eng::Ref<StatusRequest> statusRef = status;
    // With a first sliding position of 1, the card at index 3 waits (3 - 1) * 300 = 600 ms and the
    // one at index 1 does not wait.
    co_await eng::Delay((index - indexRequestYangDiremove) * kSlideInStaggerMs);
    if (buttonRef) buttonRef->interactable = true;
    if (statusRef) statusRef->SesuaikanPosisi();
}

// Everything that changes the record happens before the first wait; what follows is mostly
// display, so a card that disappears midway does not cost the player the reward. The waits add up
// to 450 ms before the board is rebuilt.
eng::Task RequestManager::FinishRequest(RequestData requestKing, eng::GameObject& tf) {
    if (!DATA::d) co_return;
    std::vector<RequestData>& open = DATA::d->playerData.requestData;
    const auto shownWithId = [&](const RequestData& r) { return r.ID == requestKing.ID && Shows(r); };
    auto claimed = std::ranges::find_if(open, shownWithId);
    auto definition = FindDefinition(requestKing.ID);
    // Only a request still open whose needs the stock still covers pays, so a claim pays once.
    if (claimed == open.end() || !definition || !NeedsMet(*claimed)) {
        eng::Log::Warning("RequestManager: request '" + requestKing.ID + "' cannot be claimed now");
        co_return;
    }
    // Copied because the entry is erased below while its needs are still being used to take
    // products and pay.
    const RequestData request = *claimed;
    // Blocks further claims while this one plays out; the rebuild at the end enables the buttons
    // again.
    SetButtonsInteractable(false);
    TakeProducts(request);
    // Must run while the card still exists, as the flying icons start from its reward position.
    PayRewards(*definition, request);
    // Searched for again so that the erase does not lean on an iterator found before the calls
    // above. Erasing ahead of the draw frees the place on a full board and also frees the ID, so
    // the same request may be drawn again.
    open.erase(std::ranges::find_if(open, shownWithId));
    GetRequest(1);
    SFXManager::PlayIfAny("FinishRequest");
    int& completed = DATA::d->playerData.lifetimeStats.completeRequestCount;
    // Raised after GetRequest may already have saved, so this count reaches the save through the
    // SaveData at the end.
    completed = AddSaturated(completed, 1);

    eng::Ref<eng::GameObject> card = &tf;
    if (auto* pulse = tf.GetComponent<CardPulse>()) pulse->Pause();
    eng::Tween::PunchScale(tf.transform(), {0.1f, 0.05f, 0}, 0.3f, 10, 1);
    co_await eng::Delay(50);
    if (card) ShowSold(*card);
    TutorialFerrowind::Raise(6);
    if (TutorialFerrowind::Instance) TutorialFerrowind::Instance->onTutorial = false;
    co_await eng::Delay(300);
    if (card) {
        // The index stored on the claimed card becomes the first position to slide in: if it is 1,
        // the cards at 1, 2 and 3 wait 0, 300 and 600 ms.
        if (auto* status = card->GetComponent<StatusRequest>()) indexRequestYangDiremove = status->index;
        // `card` is the inner "Parent" object, so the whole card is one level up.
        if (eng::Transform* root = card->transform().parent()) eng::Object::Destroy(root->gameObject());
    }
    co_await eng::Delay(100);
    Init(true);
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshCurrency();
    if (DATA::d) DATA::d->SaveData();
}

// Adds up in 64 bits and clamps once at the end, so a large price times a large amount cannot
// wrap. Three items at 120 and two at 50 give 460; an item whose product does not resolve adds
// nothing.
int RequestManager::GetRewardValue(const RequestData& request) const {
    std::int64_t total = 0;
    for (const Storage& item : request.modifiedRequestItems)
        if (auto product = item.GetMaterial()) total += std::int64_t{product->hargaJual} * item.amount;
    return SaturatedInt(total);
}

eng::Vector3 RequestManager::GetUIPositionCurrentRequest(const RequestKingSO& definition) const {
    // Only the ID is filled in, as the lookup compares nothing else. Without a card or a reward
    // element the result is the zero vector.
    eng::Transform* card = GetTransformByID(RequestData{definition.name, false, {}});
    auto* reward =
        card ? PanelChildren::Component<eng::RectTransform>(card->gameObject(), "Parent/Reward") : nullptr;
    if (!reward) return eng::Vector3(0);
    const eng::Vector2 at = reward->screenPosition();
    return {at.x, at.y - 2, 0};
}

// Held-back requests count too: a request is never open twice, shown or not.
bool RequestManager::CheckRequestData(const RequestData& request) const {
    return DATA::d && std::ranges::any_of(DATA::d->playerData.requestData,
                                          [&](const RequestData& r) { return r.ID == request.ID; });
}

bool RequestManager::CheckIsThereAnyRequestLikeThis(const RequestData& request) const {
    return GetTransformByID(request) != nullptr;
}

eng::Transform* RequestManager::GetTransformByID(const RequestData& request) const {
    if (!contentRequest) return nullptr;
    // Cards destroyed earlier this frame are still children until the frame ends.
    for (eng::Transform* card : contentRequest->transform().children())
        if (card->gameObject().name() == request.ID && !card->gameObject().IsDestroying()) return card;
    return nullptr;
}

// Looks at shown requests only, so a held-back one of this level does not stop a new draw.
bool RequestManager::ChooseCurrenctLevelRequest() const {
    const int level = CurrentRequestLevel();
    return std::ranges::none_of(Shown(), [&](const RequestData* r) {
        auto definition = FindDefinition(r->ID);
        return definition && definition->level == level;
    });
}

void RequestManager::GetRequestCurrentLevel() {
    if (!DATA::d) return;
    auto chosen = PickFree(GetCurrentRequest());
    if (!chosen) {
        eng::Log::Info("no free request at level " + std::to_string(std::max(CurrentRequestLevel(), 0)));
        return;
    }
    // Level argument 0 makes the growth factor 1, so in world 1 the player is asked for twice the
    // base amount.
    RequestData request = BuildRequest(*chosen, 0);
    eng::Log::Info("request current level : " + request.ID);
    const int level = DATA::d->playerData.level;
    // From level 8 on, the player's level drives the growth: a base of 5 in world 1 asks for 10 at
    // level 7, but 1.27^8 * 5 + 5, rounded to 39, at level 8.
    if (level >= 8) request = BuildRequest(*chosen, level);
    DATA::d->playerData.requestData.push_back(std::move(request));
}

void RequestManager::GetRequestUnderLevelWithScaling(int level) {
    if (!DATA::d) return;
    auto chosen = PickFree(GetLowerRequest());
    if (!chosen) {
        eng::Log::Info("no free request up to level " + std::to_string(LowerThreshold()));
        return;
    }
    eng::Log::Info("request under level  : " + chosen->name);
    // `level` only scales the amounts; which definitions qualify is decided by the pickaxe through
    // LowerThreshold. With 3, a base of 10 in world 1 becomes 20.48 + 10, rounded to 30.
    DATA::d->playerData.requestData.push_back(BuildRequest(*chosen, level));
}

Definitions RequestManager::GetCurrentRequest() const {
    // A negative level, possible early in a later world, is raised to 0 so that the lowest
    // definitions are offered.
    const int level = std::max(CurrentRequestLevel(), 0);
    Definitions candidates;
    std::ranges::copy_if(requests, std::back_inserter(candidates),
                         [level](const auto& definition) { return definition->level == level; });
    Shuffle(candidates);
    return candidates;
}

Definitions RequestManager::GetLowerRequest() const {
    const int threshold = LowerThreshold();
    eng::Log::Info("level : " + std::to_string(threshold));
    Definitions candidates;
    std::ranges::copy_if(requests, std::back_inserter(candidates),
                         [threshold](const auto& definition) { return definition->level <= threshold; });
    Shuffle(candidates);
    return candidates;
}

// Fisher-Yates from the back: each pass swaps the last unsettled entry with one at or before it.
// It relies on Range leaving out its upper bound, which keeps k within 0..n-1. Lists of zero or
// one entry are left alone.
void RequestManager::Shuffle(Definitions& list) {
    for (int n = static_cast<int>(list.size()); n >= 2; --n) {
        const int k = eng::Random::Range(0, n);
        std::swap(list[n - 1], list[k]);
    }
}

int RequestManager::CurrentRequestLevel() const {
    if (!DATA::d) return 0;
    const int level = DATA::d->playerData.level;
    const int world = World();
    // World 1 gives level 5 a request level of 4 and stops at 7 from level 8 on. Later worlds have
    // no cap and start over: in world 2, level 11 gives 11 - 20 + 9 = 0 and level 14 gives 3.
    return world >= 2 ? level - 10 * world + 9 : std::min(level - 1, 7);
}

int RequestManager::LowerThreshold() const {
    if (!DATA::d) return 0;
    auto pickaxe = DATA::d->FindActiveWeaponSO();
    const int power = pickaxe ? pickaxe->miningPower : 0;
    const int world = World();
    // Without a pickaxe the power is 0. In world 1 the power counts directly, up to 7; in world 2
    // a power of 10 gives 10 - 16 + 8 = 2.
    return world >= 2 ? power - 8 * world + 8 : std::min(power, 7);
}

// The definition is shared by the whole catalogue, so the scaled amounts go into a new list and
// the base amounts stay as they are.
RequestData RequestManager::BuildRequest(const RequestKingSO& definition, int n) const {
    RequestData request{definition.name, false, {}};
    const int world = World();
    std::ranges::transform(
        definition.requestItem, std::back_inserter(request.modifiedRequestItems), [&](const Storage& item) {
            return Storage{item.materialSO, ScaledAmount(item.amount, n, world), item.isHasilOlah};
        });
    return request;
}

int RequestManager::ScaledAmount(int baseAmount, int n, int world) {
    // 1.27 is taken as a float and raised in double, as the float power of the original did.
    const float growth = static_cast<float>(std::pow(static_cast<double>(1.27f), n));
    const float base = static_cast<float>(baseAmount);
    // The world's share is an integer division: base 5 in world 3 adds 10 / 3 = 3, so with n = 0
    // the sum is 5 + 5 + 3 = 13.
    const float value = growth * base + base + static_cast<float>(((world - 1) * baseAmount) / 3);
    // Very high levels ask for more than an int holds: the need stays at the largest one.
    if (!(value < 2147483648.0f)) return std::numeric_limits<int>::max();
    return eng::Mathf::RoundToInt(value);
}

std::shared_ptr<RequestKingSO> RequestManager::FindDefinition(std::string_view ID) const {
    auto found =
        std::ranges::find_if(requests, [ID](const auto& definition) { return definition->name == ID; });
    return found == requests.end() ? nullptr : *found;
}

int RequestManager::World() const {
    // Never below 1, which keeps the `world - 1` terms in the amounts and the experience from
    // going negative.
    return DATA::d ? std::max(DATA::d->playerData.playerWorld, 1) : 1;
}

void RequestManager::ReportUnresolvedRequests() const {
    if (!DATA::d) return;
    for (const RequestData& request : DATA::d->playerData.requestData) {
        if (Shows(request)) continue;
        // The default stands when the definition exists and no item fails the product test, which
        // leaves only an empty list of needs.
        std::string why = "asks for nothing";
        if (!FindDefinition(request.ID)) {
            why = "is not in the catalogue";
        } else if (auto item = std::ranges::find_if_not(request.modifiedRequestItems,
                                                        [this](const Storage& i) { return IsProduct(i); });
                   item != request.modifiedRequestItems.end()) {
            why = "asks for '" + item->materialSO + "', which is no product";
        }
        eng::Log::Warning("request '" + request.ID + "' " + why + "; kept in the save, not shown");
    }
}

void RequestManager::DropUnmakeableRequests() {
    const MaterialController* field = MaterialController::Instance.get();
    // Without a field there is nothing to judge by, so every saved request is kept.
    if (!DATA::d || !field) return;
    const auto makeable = [field](const Storage& item) {
        auto raw = DATA::d->FindMaterialAccordingHasilOlah(item);
        return raw && field->PlacedCount(raw->materialType) > 0;
    };
    std::erase_if(DATA::d->playerData.requestData, [&](const RequestData& request) {
        // Requests that are not shown are left alone here, as they are meant to stay in the
        // record.
        if (!Shows(request)) return false;
        auto missing = std::ranges::find_if_not(request.modifiedRequestItems, makeable);
        // One item that cannot be made is enough to drop the whole request; the first one found is
        // named in the log.
        if (missing == request.modifiedRequestItems.end()) return false;
        eng::Log::Warning("request '" + request.ID + "' asks for '" + missing->materialSO +
                          "', which this world cannot make; replaced");
        return true;
    });
}

Definitions RequestManager::Free(Definitions list) const {
    std::erase_if(list, [this](const auto& definition) {
        const bool asksForProducts = std::ranges::all_of(
            definition->requestItem, [this](const Storage& item) { return IsProduct(item); });
        return !asksForProducts || CheckRequestData(RequestData{definition->name, false, {}});
    });
    return list;
}

std::shared_ptr<RequestKingSO> RequestManager::PickFree(Definitions candidates) const {
    Definitions free = Free(std::move(candidates));
    // Random::Range needs at least one entry to index, so an empty list becomes null, which both
    // draw methods log and skip.
    if (free.empty()) return nullptr;
    return free[eng::Random::Range(0, static_cast<int>(free.size()))];
}

eng::GameObject* RequestManager::CreateCard(const RequestData& request, int index) {
    // `contentRequest` must be set; CreateRequest checks it before calling.
    eng::GameObject* card = eng::Instantiate(prefabsRequest, &contentRequest->transform());
    if (!card) {
        eng::Log::Error("RequestManager: no card template '" + prefabsRequest + "'");
        return nullptr;
    }
    // This name is the key GetTransformByID searches by; with another name, the next rebuild would
    // add a second card.
    card->SetName(request.ID);
    if (auto* status = PanelChildren::Component<StatusRequest>(*card, "Parent")) {
        status->index = index;
        status->realParent = card;
    }
    return card;
}

bool RequestManager::FillItemRows(eng::GameObject& parent, const RequestData& request) {
    eng::Transform* group = parent.transform().Find("GroupStorageRequired");
    if (group) {
        // Old rows are destroyed but stay children for the rest of the frame, so new rows are
        // placed by their own counter and not by the child count.
        const std::vector<eng::Transform*> old = group->children();
        for (eng::Transform* row : old) eng::Object::Destroy(row->gameObject());
    }
    bool claimable = true;
    int position = 0;
    for (const Storage& item : request.modifiedRequestItems) {
        const int have = Have(item);
        const bool met = have >= item.amount;
        claimable = claimable && met;
        eng::GameObject* row = group ? eng::Instantiate(prefabsStorage, group) : nullptr;
        // The need was already counted above, so a missing group or row template hides the row
        // without making the request claimable.
        if (!row) continue;
        row->SetName(item.materialSO);
        PlaceInRow(*row, position++);
        if (auto* name = PanelChildren::Component<eng::Text>(*row, "txtName")) name->text = item.materialSO;
        if (auto* label = PanelChildren::Component<eng::Text>(*row, "txtValue"))
            label->text = std::to_string(have) + "/" + std::to_string(item.amount);
        if (auto* icon = PanelChildren::Component<eng::Image>(*row, "Image"))
            if (auto product = item.GetMaterial()) icon->sprite = product->icon;
        PanelChildren::SetShown(*row, "checkList", met);
        if (auto* background = row->GetComponent<eng::Image>()) background->SetEnabled(met);
    }
    return claimable;
}

void RequestManager::SetButtonsInteractable(bool interactable) {
    if (!contentRequest) return;
    for (eng::Transform* card : contentRequest->transform().children())
        if (auto* button = PanelChildren::Component<eng::Button>(card->gameObject(), "Parent"))
            button->interactable = interactable;
}

// Makes the same comparison as FillItemRows, but at the moment of the claim, since the stock may
// have changed after the card was drawn.
bool RequestManager::NeedsMet(const RequestData& request) const {
    return std::ranges::all_of(request.modifiedRequestItems,
                               [](const Storage& item) { return Have(item) >= item.amount; });
}

void RequestManager::TakeProducts(const RequestData& request) {
    // The caller has already checked that the record exists.
    std::vector<Storage>& stock = DATA::d->playerData.hasilOlah;
    for (const Storage& item : request.modifiedRequestItems) {
        auto product = item.GetMaterial();
        Storage* owned = product ? DATA::d->FindHasilOlah(product->nama) : nullptr;
        if (!owned) continue;
        owned->amount = SubtractSaturated(owned->amount, item.amount);
        // Turns the pointer into an index, which requires FindHasilOlah to point into this same
        // list. With 10 needed, 12 held leaves 2, while 10 held removes the entry. The erase makes
        // `owned` invalid, so each item looks up its own.
        if (owned->amount <= 0) stock.erase(stock.begin() + (owned - stock.data()));
    }
}

void RequestManager::PayRewards(const RequestKingSO& definition, const RequestData& request) {
    static constexpr eng::Color kBlue{4, 143, 255, 0.4f};  // passed on as written, not scaled to 0..1
    static constexpr eng::Color kGold{255, 210, 4, 0.4f};
    const UICurrencyManager* hud = UICurrencyManager::Instance.get();
    // Read once for all rewards, so every icon sets off from the same spot.
    const eng::Vector3 from = GetUIPositionCurrentRequest(definition);
    for (const RewardRequestKing& reward : definition.reward) {
        switch (reward.rewardType) {
            case RewardType::Exp:
                // Each world beyond the first adds one point: a value of 20 in world 3 pays 22.
                DATA::d->AddExp(reward.rewardValue + World() - 1);
                Fly(from, reward.rewardIcon, hud ? hud->expTransform() : nullptr, {40, 60, 60}, kBlue);
                break;
            case RewardType::Gem:
                DATA::d->playerData.ModifyGem(reward.rewardValue);
                Fly(from, reward.rewardIcon, hud ? hud->gemTransform() : nullptr, {60, 60, 60}, kBlue);
                break;
            case RewardType::Coin:
                // The coins are the delivered products' sell value; the entry's own value is not used.
                DATA::d->playerData.ModifyCoin(GetRewardValue(request));
                Fly(from, reward.rewardIcon, hud ? hud->coinTransform() : nullptr, {60, 60, 60}, kGold);
                break;
        }
    }
}

void RequestManager::ShowSold(eng::GameObject& tf) {
    eng::Transform* sold = tf.transform().Find("Sold");
    if (!sold) return;
    // Fade and scale both take 0.2 s, which fits in the 300 ms FinishRequest waits before it
    // destroys the card.
    if (auto* group = sold->gameObject().GetComponent<eng::CanvasGroup>()) eng::Tween::Fade(*group, 1, 0.2f);
    eng::Tween::Scale(*sold, 1.0f, 0.2f);
    auto* soldImage = sold->gameObject().GetComponent<eng::Image>();
    if (auto* image = tf.GetComponent<eng::Image>(); image && soldImage) image->color = soldImage->color;
}
