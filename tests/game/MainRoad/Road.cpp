/*
 * Plays a world as a player would, by holding and dragging a simulated joystick and pressing UI
 * buttons through the driver. PlayToLevel is the main loop: it claims a request the record already
 * covers, or else picks the cheapest one and lets Makes do one round of buying, mining, unloading
 * and collecting before it looks at the board again. Walks go through WalkTo, which breaks off for
 * respawns, tutorial steps and fights and then resumes. Progress is read afresh from the live
 * record, the bag and the scene's objects, so little is remembered between steps. Trouble is
 * reported as a gtest failure, and a false result usually tells the caller to stop.
 */
#include "Road.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "Stick.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/Spawner.h"
#include "game/config/MaterialSO.h"
#include "game/config/WeaponSO.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/home/BagSystem.h"
#include "game/home/MaterialScript/ForgeMechanic.h"
#include "game/home/MaterialScript/HasilOlah.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/meta/LevelUpManager.h"
#include "game/meta/WeaponManager.h"
#include "game/tutorial/TutorialFerrowind.h"

namespace {

// The joystick's stick area covers the screen; a drag of this many pixels is a full push.
// A walk that gains less than this much ground in a check interval is held up by a node: it
// steps aside for a moment before heading on.
constexpr float kStuckGain = 0.1f;
// Together with kStuckGain this sets the slowest walk that still counts as moving: 0.1 units in
// 0.5 s, or 0.2 units per second.
constexpr float kStuckCheckSeconds = 0.5f;
constexpr float kSidestepSeconds = 0.5f;
constexpr eng::Vector3 kDropArea{3.5f, 0, 0};
// Missing credits this many fragments for a product on the ground or a busy forge slot, and
// WantedKind divides by it to get jobs. The two must agree, or the player mines too much or too
// little.
constexpr int kFragmentsPerProduct = 3;
constexpr const char* kBoardCards = "Canvas/RequestBoard/Content/";
constexpr const char* kLevelUpClaim = "Canvas/LevelUpPanel/Popup/Button_Claim";
constexpr const char* kCampPanel = "Canvas/BaseCampPanel";
constexpr const char* kCloseCampPanel = "Canvas/BaseCampPanel/Window/btnClose";
constexpr const char* kGatePanel = "Canvas/GatePanel";
constexpr const char* kStayAtGate = "Canvas/GatePanel/Popup/Close";
constexpr const char* kPickaxeMenu = "Canvas/HUD/PickaxeMenuButton";
constexpr const char* kBuyPickaxe = "Canvas/WeaponMenu/Menu/Window/btnUpgrade";
constexpr const char* kCannotUpgrade = "Canvas/WeaponMenu/Menu/Window/txtCannotUpgrade";
constexpr const char* kUpgradePanel = "Canvas/WeaponMenu/PanelUpgrade";
constexpr const char* kCloseUpgrade = "Canvas/WeaponMenu/PanelUpgrade/Popup/btnClose";
constexpr const char* kRespawn = "Canvas/CanvasGameOver/Popup/Button_Respawn";
// An enemy this near is fought before anything else; the player walks up to this distance of it
// and lets the combo work.
constexpr float kThreatReach = 6;
constexpr float kStrikeDistance = 1.5f;
// Bounds one Engage call, not the whole fight: FightOff looks for the nearest enemy again
// afterwards and may take on the same one.
constexpr float kGiveUpFightSeconds = 25;
// Below this share of its health the player breaks off and heals in the camp.
constexpr float kFleeHealth = 0.35f;
constexpr eng::Vector3 kCampCentre{0, 0, -1};
constexpr eng::Vector3 kUpgradePad{0, 0, 1.9f};  // beside the camp building, inside its zone
constexpr const char* kCloseMenu = "Canvas/WeaponMenu/Menu/Window/btnClose";
// The tutorial panels a player closes, by their close buttons.
constexpr const char* kTutorialCloses[] = {
    "Canvas/Tutorial/FirstTimePlaying/Close", "Canvas/Tutorial/Tutorial1/Close",
    "Canvas/Tutorial/Tutorial2/Close",        "Canvas/Tutorial/Tutorial3/Close",
    "Canvas/Tutorial/Tutorial4/Close",        "Canvas/Tutorial/Tutorial11/Tahap0/Close",
    "Canvas/Tutorial/Tutorial11/Tahap1/Close"};

int SavedStage() {
    return DATA::d->playerData.tutorialStage;
}

// A scene without a tutorial object counts as done whatever the record says, so the tutorial
// checks cost nothing there.
bool TutorialDone() {
    return !TutorialFerrowind::Instance || DATA::d->playerData.tutorialFinish;
}

// Height is left out, so a target above or below the player's feet can still be reached.
float FlatDistance(eng::Vector3 a, eng::Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::shared_ptr<MaterialSO> RawMaterialOf(const Storage& product) {
    return DATA::d->FindMaterialAccordingHasilOlah(product);
}

// Rounds up for a non-negative a: 7 fragments at 3 per job give (7 + 2) / 3 = 3 jobs, and 0 gives
// 0. A divisor of zero or less yields 0 instead of dividing.
int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

}  // namespace

// Hands out the live record, not a copy. Pointers to requests taken from it refer to entries of
// its own list and should not be kept across a claim.
PlayerData& Road::Record() const {
    return DATA::d->playerData;
}

// Repeats legs until one ends without an interruption. True means the last leg met its end
// condition, which is arrival or the player going down, so callers that need the player alive
// check that themselves. False means the walking time ran out or the tutorial is waiting for a
// claim.
bool Road::WalkTo(eng::Vector3 point, float near, float maxSeconds) {
    float left = maxSeconds;  // of walking: fights on the way do not count
    while (true) {
        RespawnIfDown();
        FollowTutorial();
        // Nothing in this loop can make that claim, so control has to go back to PlayToLevel,
        // which does.
        if (WaitsForClaim()) return false;
        bool threatened = false;
        const float start = eng::Time::unscaledTime;
        const bool arrived = WalkLeg(point, near, std::max(left, 0.0f), true, threatened);
        // Only the leg is charged: with 60 s allowed, 20 s walked and then a 15 s fight, 40 s
        // remain. The last step can push this below zero, hence the clamp where it is passed on.
        left -= eng::Time::unscaledTime - start;
        if (!threatened) return arrived;
        // The flag is raised for a waiting tutorial as well as for an enemy. The tutorial is dealt
        // with at the top of the loop, so only a real enemy leads on to the fight.
        if (TutorialWaits()) continue;
        FightOff();
    }
}

// Ignores enemies and the tutorial on the way. Heal depends on this: with WalkTo, a weak player
// near an enemy would go from FightOff to Heal and back into FightOff without getting away.
bool Road::RunTo(eng::Vector3 point, float near, float maxSeconds) {
    bool threatened = false;
    return WalkLeg(point, near, maxSeconds, false, threatened);
}

// Holds the joystick down for the whole leg and steers it anew on each step. The threatened flag
// is only ever set here, never cleared, so the caller must pass it in as false.
bool Road::WalkLeg(eng::Vector3 point, float near, float maxSeconds, bool watchEnemies, bool& threatened) {
    driver.PointerDown(Stick::kCentre);
    eng::Vector3 checkedAt = Here();
    float nextCheck = eng::Time::unscaledTime + kStuckCheckSeconds;
    float sidestepUntil = 0;
    eng::Vector3 sidestep(0);
    int stuckChecks = 0;
    const bool arrived = driver.StepUntil(
        [&] {
            const eng::Vector3 to = point - Here();
            if (std::hypot(to.x, to.z) <= near) return true;
            if (watchEnemies && Threat(kThreatReach)) return threatened = true;
            // A player who is down ends the leg without raising the flag, so WalkTo returns
            // instead of starting a fight.
            if (!Player().GetComponent<HealthSystem>()->alive) return true;
            if (watchEnemies && TutorialWaits()) return threatened = true;
            // The route may cross the camp's zone or the gate, whose panels would otherwise hold
            // up the walk. Both helpers put the pointer down again, so the drag below carries on.
            CloseCampPanel();
            CloseGatePanel();
            const float now = eng::Time::unscaledTime;
            if (now >= nextCheck) {
                // Checks that fall inside a running sidestep are not judged, so a longer sidestep
                // is allowed to finish before another is chosen.
                if (now >= sidestepUntil && FlatDistance(Here(), checkedAt) < kStuckGain) {
                    // Left, then right, then back out, each try longer: a pocket between nodes
                    // is left the way it was entered.
                    const eng::Vector3 left(-to.z, 0, to.x);
                    // With the goal at (3, 0, 4) from the player, the ways are (-4, 0, 3), (4, 0,
                    // -3) and (-3, 0, -4).
                    const eng::Vector3 ways[] = {left, -left, -to};
                    sidestep = ways[stuckChecks % 3];
                    // The length grows after each round of three: tries 0 to 2 last 0.5 s, tries 3
                    // to 5 last 1 s, tries 6 to 8 last 1.5 s.
                    sidestepUntil = now + kSidestepSeconds * static_cast<float>(1 + stuckChecks / 3);
                    ++stuckChecks;
                } else if (now >= sidestepUntil) {
                    // Enough ground gained means the way is free again, so the next hold-up starts
                    // over with the shortest step to the left.
                    stuckChecks = 0;
                }
                // Gain is measured from the previous check, not from the start of the leg;
                // otherwise a walk that stops late would still look like progress.
                checkedAt = Here();
                nextCheck = now + kStuckCheckSeconds;
            }
            driver.PointerDrag(Stick::kCentre +
                               Stick::kPush * Stick::For(now < sidestepUntil ? sidestep : to));
            return false;
        },
        maxSeconds);
    driver.PointerUp(Stick::kCentre);
    driver.Step(2);
    return arrived;
}

// Walking through the camp's upgrade zone opens its panel, which holds the joystick until closed.
void Road::CloseCampPanel() {
    // Does nothing unless the panel is both visible and blocking input. When it does close the
    // panel it leaves the joystick pressed, which suits WalkLeg; a caller outside a walk has to
    // release it afterwards, as FollowTutorial does.
    const eng::GameObject* panel = driver.Find(kCampPanel);
    const auto* group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group || !group->blocksRaycasts || group->alpha <= 0) return;
    driver.PointerUp(Stick::kCentre);
    EXPECT_TRUE(driver.PressButton(kCloseCampPanel).ran);
    driver.PointerDown(Stick::kCentre);
}

// Declines the journey, so that a walk past the gate stays in this world. It leaves the joystick
// pressed after closing, just as CloseCampPanel does.
void Road::CloseGatePanel() {
    const eng::GameObject* panel = driver.Find(kGatePanel);
    const auto* group = panel ? panel->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group || !group->blocksRaycasts) return;
    driver.PointerUp(Stick::kCentre);
    EXPECT_TRUE(driver.PressButton(kStayAtGate).ran);
    driver.PointerDown(Stick::kCentre);
}

// Steers straight at the gate without sidesteps, fights or closing panels, until the caller's
// condition holds or time runs out. The gate's position is read once, before the walk, and the
// condition is tested before the player's position is used.
bool Road::WalkIntoGate(const std::function<bool()>& until, float maxSeconds) {
    const eng::GameObject* gate = driver.Find("Gate");
    if (!gate) {
        ADD_FAILURE() << "this world has no gate";
        return false;
    }
    const eng::Vector3 at = gate->transform().position();
    driver.PointerDown(Stick::kCentre);
    const bool done = driver.StepUntil(
        [&] {
            if (until()) return true;
            driver.PointerDrag(Stick::kCentre + Stick::kPush * Stick::For(at - Here()));
            return false;
        },
        maxSeconds);
    driver.PointerUp(Stick::kCentre);
    return done;
}

// True does not promise a full bag: it also comes back when the request needs no more material or
// the tutorial waits for a claim. False follows a reported failure. The time limit covers fights
// too, and is tested only between nodes, so a trip can overrun it a little.
bool Road::MineFor(const RequestData& request, float maxSeconds) {
    if (HealthShare() < 1) Heal();  // out of the camp with full health
    const float until = eng::Time::unscaledTime + maxSeconds;
    while (!BagSystem::Instance->CheckBag()) {
        FollowTutorial();
        if (WaitsForClaim()) return true;
        if (eng::Time::unscaledTime > until) {
            std::string carried;
            for (const Storage& entry : BagSystem::Instance->storages)
                carried += " " + entry.materialSO + " " + std::to_string(entry.amount);
            ADD_FAILURE() << "mining for " << request.ID << " (" << WantedKind(request) << ") with power "
                          << EquippedPower() << " fills no bag in " << maxSeconds << " s; it holds"
                          << carried;
            return false;
        }
        // Chosen again for each node, because what was just mined can tip the balance from raw
        // material to wood or back.
        const std::string kind = WantedKind(request);
        if (kind.empty()) return true;
        const MaterialBase* node = NearestNode(kind);
        // Every node of the kind may be depleted: they regrow.
        if (!node && !driver.StepUntil([&] { return (node = NearestNode(kind)) != nullptr; }, 40)) {
            ADD_FAILURE() << "no " << kind << " node stands or regrows";
            return false;
        }
        // The node may disappear during the walk or the wait, so it is held through a Ref that can
        // be tested, and the raw pointer is not used again.
        eng::Ref<eng::GameObject> target(node->gameObject());
        WalkTo(target->transform().position(), 1.3f);
        // No input is given while the player stands at the node. The wait ends early once staying
        // is pointless: the node is used up, the bag is full, another kind is wanted, or an enemy,
        // a death or the tutorial needs attention.
        driver.StepUntil(
            [&] {
                return !target || target->GetComponent<MaterialBase>()->IsPicked() ||
                       BagSystem::Instance->CheckBag() || WantedKind(request) != kind ||
                       Threat(kThreatReach) || !Player().GetComponent<HealthSystem>()->alive ||
                       TutorialWaits();
            },
            6);
        FightOff();
    }
    return true;
}

// Unlike MineFor it sticks to one kind whatever the request needs, and does not heal first. Its
// wait at a node does not watch for enemies; they are met by the next WalkTo.
bool Road::MineUntilFull(const std::string& kind, float maxSeconds) {
    const float until = eng::Time::unscaledTime + maxSeconds;
    while (!BagSystem::Instance->CheckBag()) {
        FollowTutorial();
        if (eng::Time::unscaledTime > until) {
            ADD_FAILURE() << "mining " << kind << " fills no bag in " << maxSeconds << " s";
            return false;
        }
        const MaterialBase* node = NearestNode(kind);
        if (!node && !driver.StepUntil([&] { return (node = NearestNode(kind)) != nullptr; }, 40)) {
            ADD_FAILURE() << "no " << kind << " node stands or regrows";
            return false;
        }
        eng::Ref<eng::GameObject> target(node->gameObject());
        WalkTo(target->transform().position(), 1.3f);
        driver.StepUntil(
            [&] {
                return !target || target->GetComponent<MaterialBase>()->IsPicked() ||
                       BagSystem::Instance->CheckBag() || TutorialWaits();
            },
            6);
    }
    return true;
}

// An empty bag is a success at once. So is a tutorial waiting for a claim, even with material
// still carried, because the caller has to get back to claiming before anything else can happen.
bool Road::Unload() {
    if (BagSystem::Instance->storages.empty()) return true;
    if (!WalkTo(kDropArea, 0.4f)) return WaitsForClaim();
    return driver.StepUntil(
        [&] {
            CloseTutorialPanel();  // the first unload explains the drop area
            return BagSystem::Instance->storages.empty() || WaitsForClaim();
        },
        20);
}

void Road::CollectLyingProducts() {
    // A collected product no longer qualifies in NearestLyingProduct, so each pass moves on to the
    // next one.
    while (HasilOlah* product = NearestLyingProduct()) {
        if (WaitsForClaim()) return;
        eng::Ref<eng::GameObject> item(product->gameObject());
        WalkTo(item->transform().position(), 0.3f);
        if (WaitsForClaim()) return;
        if (!driver.StepUntil([&] { return !item || item->GetComponent<HasilOlah>()->IsCollected(); }, 3)) {
            const eng::Vector3 at = item->transform().position();
            ADD_FAILURE() << "a forged product at (" << at.x << ", " << at.z << ") cannot be reached";
            // The same product would still be the nearest on the next pass, so going on would loop
            // forever.
            break;
        }
    }
}

bool Road::CollectProduct() {
    HasilOlah* product = nullptr;
    FollowTutorial();
    // Gives the forge up to 20 s to put something out. False here means that nothing appeared,
    // which Makes reports.
    if (!driver.StepUntil([&] { return (product = NearestLyingProduct()) != nullptr; }, 20)) return false;
    eng::Ref<eng::GameObject> item(product->gameObject());
    WalkTo(item->transform().position(), 0.3f);
    return WaitsForClaim() ||
           driver.StepUntil([&] { return !item || item->GetComponent<HasilOlah>()->IsCollected(); }, 3);
}

// Takes the first request in board order whose every item is owned in full; a request without
// items would count as covered. Products still on the ground do not count here, although Missing
// does count them.
const RequestData* Road::ClaimableRequest() const {
    const auto& open = Record().requestData;
    auto covered = std::ranges::find_if(open, [&](const RequestData& request) {
        return std::ranges::all_of(request.modifiedRequestItems, [&](const Storage& item) {
            const Storage* owned = DATA::d->FindHasilOlah(item.materialSO);
            return owned && owned->amount >= item.amount;
        });
    });
    return covered == open.end() ? nullptr : &*covered;
}

bool Road::Claim(const std::string& id) {
    // Read before the press, so that the check below can tell that exactly one request was
    // completed.
    const int completed = Record().lifetimeStats.completeRequestCount;
    driver.Step(2);
    const auto press = driver.PressButton(kBoardCards + id + "/Parent");
    EXPECT_TRUE(press.ran) << "claim of " << id << ": " << press.failure;
    if (!press.ran) return false;
    EXPECT_EQ(Record().lifetimeStats.completeRequestCount, completed + 1) << id << " is paid";
    driver.Advance(1);
    return ClaimLevelUpIfOpen();
}

bool Road::ClaimLevelUpIfOpen() {
    // No manager or no open panel means there is nothing to claim, which counts as success.
    if (!LevelUpManager::Instance || !LevelUpManager::Instance->IsOpen()) return true;
    const auto claim = driver.PressButton(kLevelUpClaim);
    EXPECT_TRUE(claim.ran) << claim.failure;
    const bool closed = driver.StepUntil([] { return !LevelUpManager::Instance->IsOpen(); }, 3);
    driver.Advance(2);  // the claim's bursts and the pickaxe menu's refresh
    return claim.ran && closed;
}

void Road::PlayToLevel(int level, float maxSecondsPerLevel) {
    const std::string world = eng::SceneManager::GetActiveScene().name();
    while (Record().level < level) {
        const int playing = Record().level;
        // The clock restarts with each level, so the limit applies to one level and not to the
        // whole run.
        const float start = eng::Time::unscaledTime;
        int claims = 0;
        while (Record().level == playing) {
            if (eng::Time::unscaledTime - start > maxSecondsPerLevel) {
                ADD_FAILURE() << world << " stalls at level " << playing << " after " << claims << " claims";
                return;
            }
            FollowTutorial();
            // Claiming comes before any new work. It is also the way out of the tutorial's halt at
            // stage 5: walking, mining and unloading return early there so that control reaches
            // this point.
            if (const RequestData* ready = ClaimableRequest()) {
                if (!Claim(ready->ID)) return;
                ++claims;
                continue;
            }
            const RequestData* target = CheapestRequest(true);
            // With nothing affordable, the cheapest request is tried anyway; if the purchase is
            // then refused, the failure quotes the menu's own reason.
            if (!target) target = CheapestRequest(false);
            if (!target) {
                ADD_FAILURE() << world << " level " << playing << ": the board is empty";
                return;
            }
            // One round only: what it brings in may cover a different request, so the board is
            // judged again after it.
            if (!Makes(*target)) return;
        }
        std::cout << world << " level " << playing << " -> " << Record().level << ": " << claims
                  << " claims, " << eng::Time::unscaledTime - start << " s of game time\n";
    }
    std::cout << world << ": " << Record().lifetimeStats.killEnemiesCount << " enemies killed, " << deaths
              << " deaths\n";
}

const RequestData* Road::CheapestRequest(bool affordable) const {
    auto cost = [&](const RequestData& request) {
        int missing = 0;
        // A surplus of one item must not hide a shortage of another: 5 missing and 4 to spare cost
        // 5, not 1.
        for (const Storage& item : request.modifiedRequestItems) missing += std::max(Missing(item), 0);
        return missing;
    };
    const RequestData* cheapest = nullptr;
    for (const RequestData& request : Record().requestData) {
        // When no pickaxe has the needed power, CoinsToReach returns the largest int, which drops
        // the request from the affordable pass.
        if (affordable && CoinsToReach(PowerNeededFor(request)) > Record().currency.coin) continue;
        // The strict comparison keeps the earlier request on a tie.
        if (!cheapest || cost(request) < cost(*cheapest)) cheapest = &request;
    }
    return cheapest;
}

// Counts what is on its way as well as what is owned, so the same fragments are not mined for
// twice. A request for 10 with 2 owned, one product on the ground and one job in the forge is
// short of 10 - 2 - 6 = 2. The result is negative when there is a surplus.
int Road::Missing(const Storage& item) const {
    const Storage* owned = DATA::d->FindHasilOlah(item.materialSO);
    int coming = 0;
    for (const HasilOlah* product : eng::FindObjectsOfType<HasilOlah>())
        if (!product->IsCollected() && !product->isBuildDifference &&
            product->hasilOlah.materialSO == item.materialSO)
            coming += kFragmentsPerProduct;
    for (const ForgeMechanic* slot : eng::FindObjectsOfType<ForgeMechanic>()) {
        auto raw = slot->onOlah ? slot->currentOlah.GetMaterial() : nullptr;
        if (raw && raw->hasilOlah && raw->hasilOlah->nama == item.materialSO) coming += kFragmentsPerProduct;
    }
    return item.amount - (owned ? owned->amount : 0) - coming;
}

// One round toward `request`: the pickaxe it needs, the material still missing mined and
// unloaded, and what the forge has made collected.
bool Road::Makes(const RequestData& request) {
    if (!BuyPickaxeFor(request)) return false;
    const Storage& item = request.modifiedRequestItems.front();
    // Either enough is already on its way or the materials are all gathered, so the only thing
    // left is to wait for the forge, unless its first job lacks wood.
    if (Missing(item) <= 0 || WantedKind(request).empty()) {
        if (Missing(item) > 0 && ForgeWantsWood()) {
            // The forge's first job is another request's and waits for wood: feed it.
            EXPECT_TRUE(MineUntilFull("Wood")) << request.ID << ": wood for the forge's job";
            EXPECT_TRUE(Unload()) << request.ID << ": the drop area empties the bag";
            CollectLyingProducts();
            // HasFailure looks at the whole test so far, so an earlier failed expectation ends the
            // play-through here as well.
            return !::testing::Test::HasFailure();
        }
        if (!CollectProduct()) {
            ADD_FAILURE() << request.ID << ": the forge makes nothing";
            return false;
        }
        CollectLyingProducts();
        return true;
    }
    EXPECT_TRUE(MineFor(request)) << request.ID << ": the attack loop fills the bag";
    EXPECT_TRUE(Unload()) << request.ID << ": the drop area empties the bag";
    CollectLyingProducts();
    return !::testing::Test::HasFailure();
}

// Uses the same doubled wood amount as WantedKind: a material with woodNeeded 3 wants wood while
// the camp holds fewer than 6. Wood in the bag does not count, since it has not been unloaded.
bool Road::ForgeWantsWood() const {
    const Storage* job = DATA::d->MaterialNeedToForgeFirst();
    const auto material = job ? job->GetMaterial() : nullptr;
    return material && InCamp("Wood") < 2 * material->woodNeeded;
}

// The highest demand among the items decides. Each world after the first adds 8 to a material's
// own requirement: 2 in the third world becomes 2 + 16 = 18. A world number below 1 is treated as
// the first.
int Road::PowerNeededFor(const RequestData& request) const {
    int needed = 0;
    for (const Storage& item : request.modifiedRequestItems)
        if (auto raw = RawMaterialOf(item))
            needed = std::max(needed, raw->requiredPickaxe + 8 * (std::max(Record().playerWorld, 1) - 1));
    return needed;
}

// Pickaxes are bought one power at a time, so every step is paid for: from 8 to 10 costs the
// prices of 9 and 10. It is 0 when the power is already reached.
int Road::CoinsToReach(int power) const {
    int coins = 0;
    for (int p = EquippedPower() + 1; p <= power; ++p) {
        auto pickaxe = DATA::FindWeaponSOAccordingMiningPower(p);
        if (!pickaxe) return std::numeric_limits<int>::max();
        coins += pickaxe->price;
    }
    return coins;
}

int Road::EquippedPower() const {
    auto pickaxe = DATA::d->FindActiveWeaponSO();
    return pickaxe ? pickaxe->miningPower : 0;
}

bool Road::BuyPickaxeFor(const RequestData& request) {
    const int needed = PowerNeededFor(request);
    while (EquippedPower() < needed) {
        FollowTutorial();
        // The tutorial step just followed may itself have bought a pickaxe; without this second
        // look one more than needed would be bought.
        if (EquippedPower() >= needed) break;
        if (!BuyNextPickaxe(request.ID + " needs mining power " + std::to_string(needed))) return false;
    }
    return true;
}

// Buys exactly one step up and leaves only after the upgrade animation is dismissed. The text in
// why opens the failure message when the menu offers nothing.
bool Road::BuyNextPickaxe(const std::string& why) {
    {
        const int power = EquippedPower();
        const auto open = driver.PressButton(kPickaxeMenu);
        EXPECT_TRUE(open.ran) << open.failure;
        driver.Advance(0.5f);
        const auto buy = driver.PressButton(kBuyPickaxe);
        if (!buy.ran) {
            const eng::GameObject* reason = driver.Find(kCannotUpgrade);
            const auto* text = reason ? reason->GetComponent<eng::Text>() : nullptr;
            ADD_FAILURE() << why << "; the menu at " << power
                          << " offers none: " << (text ? text->text : buy.failure);
            driver.PressButton(kCloseMenu);
            return false;
        }
        driver.Advance(0.5f);
        if (EquippedPower() != power + 1) {
            ADD_FAILURE() << "buying the pickaxe after power " << power << " did not equip it";
            return false;
        }
        // The upgrade animation's close button answers once the reveal is over.
        const auto* panel = driver.Find(kUpgradePanel)->GetComponent<eng::CanvasGroup>();
        // Pressed again on each step until the press runs and the panel has also stopped blocking
        // input, so the next walk does not start underneath it.
        if (!driver.StepUntil([&] { return driver.PressButton(kCloseUpgrade).ran && !panel->blocksRaycasts; },
                              5)) {
            ADD_FAILURE() << "the upgrade animation never closes";
            return false;
        }
        driver.Advance(0.5f);
    }
    return true;
}

// Tests visibility only, while BlockingPanel tests whether input is held: a hint can be seen
// without blocking the joystick.
bool Road::Shown(const char* panel) const {
    const eng::GameObject* object = driver.Find(std::string("Canvas/Tutorial/") + panel);
    const auto* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
    return group && group->alpha > 0;
}

// Presses at most one button per call, the first in list order that answers, so callers repeat it
// to clear several panels.
bool Road::CloseTutorialPanel() {
    if (TutorialDone()) return false;
    for (const char* close : kTutorialCloses) {
        const eng::GameObject* button = driver.Find(close);
        if (button && button->activeInHierarchy() && driver.PressButton(close).ran) return true;
    }
    return false;
}

bool Road::BlockingPanel() const {
    for (const char* panel :
         {"FirstTimePlaying", "Tutorial1", "Tutorial2", "Tutorial3", "Tutorial4", "Tutorial11"}) {
        const eng::GameObject* object = driver.Find(std::string("Canvas/Tutorial/") + panel);
        const auto* group = object ? object->GetComponent<eng::CanvasGroup>() : nullptr;
        if (group && group->blocksRaycasts) return true;
    }
    return false;
}

// The halt counts only when a request can really be claimed; otherwise callers would give up their
// work with nothing to claim.
bool Road::WaitsForClaim() const {
    return !TutorialDone() && SavedStage() == 5 && eng::Time::timeScale == 0 && ClaimableRequest();
}

// Walks and mining use this to break off. It includes the wait for a claim, which FollowTutorial
// does not resolve and leaves to PlayToLevel.
bool Road::TutorialWaits() const {
    if (TutorialDone()) return false;
    const int stage = SavedStage();
    const auto pressable = [&](const char* close) {
        const eng::GameObject* object = driver.Find(close);
        const auto* button = object ? object->GetComponent<eng::Button>() : nullptr;
        return button && button->IsPressable();
    };
    return BlockingPanel() || std::ranges::any_of(kTutorialCloses, pressable) ||
           (stage == 7 && Shown("Tutorial7")) || stage == 9 || stage == 11 || WaitsForClaim();
}

bool Road::FollowTutorial() {
    if (TutorialDone() || !TutorialWaits()) return false;
    // A walk may have been cut short by the tutorial, and the buttons below are pressed with the
    // joystick released.
    driver.PointerUp(Stick::kCentre);
    // A panel's close answers once its guide has come in.
    bool acted = false;
    while (BlockingPanel() && driver.StepUntil([&] { return CloseTutorialPanel(); }, 1)) acted = true;
    // Read only after the panels are closed, since closing them can move the stage on.
    const int stage = SavedStage();
    if (stage == 7 && Shown("Tutorial7")) {
        // The hand points at the pickaxe button; short of coins the menu closes again.
        const auto* next = Nimbrel::WeaponManager::Instance
                               ? Nimbrel::WeaponManager::Instance->currentWeaponSO.get()
                               : nullptr;
        // BuyNextPickaxe reports a failure when the menu offers none, so it is called only when
        // the coins cover the price.
        if (next && Record().currency.coin >= next->price) {
            EXPECT_TRUE(BuyNextPickaxe("the tutorial points at the pickaxe menu"));
        } else {
            EXPECT_TRUE(driver.PressButton(kPickaxeMenu).ran);
            driver.Advance(0.5f);
            EXPECT_TRUE(driver.PressButton(kCloseMenu).ran);
        }
        return true;
    }
    if (stage == 9) {
        EXPECT_TRUE(driver.StepUntil([] { return SavedStage() != 9; }, 10)) << "the talent shop reveal ends";
        return true;
    }
    if (stage == 11 && !Shown("Tutorial11")) {
        // The arrow sends the player onto the camp's upgrade pad; its panel opens there.
        bool threatened = false;
        // WalkTo would call FollowTutorial again at this same stage and recurse. Enemy watching is
        // off because it also stops for a waiting tutorial, which is the case throughout stage 11
        // and would end the leg on its first step.
        WalkLeg(kUpgradePad, 0.3f, 15, false, threatened);
        EXPECT_TRUE(driver.StepUntil([] { return SavedStage() != 11; }, 10)) << "the camp panel opens";
        driver.Advance(0.5f);
        CloseCampPanel();
        // CloseCampPanel presses the joystick again after closing the panel, and no walk is under
        // way here to release it.
        driver.PointerUp(Stick::kCentre);
        driver.Advance(0.5f);
        return true;
    }
    return acted;
}

// Wood or the raw material the request's product is forged from, in the proportion a forge job
// takes them, counting what the camp and the bag already hold; empty when they hold enough.
std::string Road::WantedKind(const RequestData& request) const {
    const Storage& item = request.modifiedRequestItems.front();
    auto raw = RawMaterialOf(item);
    if (!raw) return "";
    // If 7 fragments are missing and a job takes 4 raw and has woodNeeded 1, 3 jobs are needed: 12
    // raw and 6 wood, less what the camp and the bag hold.
    const int jobs = CeilDiv(std::max(Missing(item), 0), kFragmentsPerProduct);
    const int rawNeeded = jobs * raw->requiredmentOlah - InCamp(raw->nama) - CarriedOf(raw->nama);
    const int woodNeeded = jobs * 2 * raw->woodNeeded - InCamp("Wood") - CarriedOf("Wood");
    if (rawNeeded <= 0 && woodNeeded <= 0) return "";
    if (rawNeeded <= 0) return "Wood";
    if (woodNeeded <= 0) return raw->nama;
    // Keep the bag in the forge's proportion, so that every unload feeds whole jobs.
    const int rawShare = raw->requiredmentOlah, woodShare = 2 * raw->woodNeeded;
    return (CarriedOf("Wood") + InCamp("Wood")) * rawShare <
                   (CarriedOf(raw->nama) + InCamp(raw->nama)) * woodShare
               ? "Wood"
               : raw->nama;
}

int Road::CarriedOf(const std::string& kind) const {
    const auto& carried = BagSystem::Instance->storages;
    auto entry = std::ranges::find(carried, kind, &Storage::materialSO);
    return entry == carried.end() ? 0 : entry->amount;
}

int Road::InCamp(const std::string& kind) const {
    const Storage* stock = DATA::d->FindStorageOnBaseCamp(kind);
    return stock ? stock->amount : 0;
}

// Null when every node of the kind is picked; the mining loops then wait for one to regrow.
const MaterialBase* Road::NearestNode(const std::string& kind) const {
    const MaterialBase* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const MaterialBase* node : eng::FindObjectsOfType<MaterialBase>()) {
        if (node->IsPicked() || !node->GetConfig() || node->GetConfig()->nama != kind) continue;
        const float distance = FlatDistance(node->transform().position(), Here());
        if (distance < best) best = distance, nearest = node;
    }
    return nearest;
}

HasilOlah* Road::NearestLyingProduct() const {
    HasilOlah* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (HasilOlah* product : eng::FindObjectsOfType<HasilOlah>()) {
        // The same products are left out as in Missing, so what is counted as coming is also what
        // gets collected.
        if (product->IsCollected() || product->isBuildDifference) continue;
        const float distance = FlatDistance(product->transform().position(), Here());
        if (distance < best) best = distance, nearest = product;
    }
    return nearest;
}

EnemyAgent* Road::Threat(float reach) const {
    if (!Spawner::instance) return nullptr;
    EnemyAgent* nearest = nullptr;
    // Starting from the reach itself keeps farther enemies from being chosen; one exactly at the
    // reach still counts.
    float best = reach;
    for (const auto& spawned : Spawner::instance->EnemySpawned) {
        auto* enemy = spawned ? spawned->GetComponent<EnemyAgent>() : nullptr;
        if (!enemy || enemy->IsDead()) continue;
        const float distance = FlatDistance(enemy->transform().position(), Here());
        if (distance <= best) best = distance, nearest = enemy;
    }
    return nearest;
}

// A fraction of full health: 34 of 100 gives 0.34, just under kFleeHealth. A maximum of zero reads
// as full, so such a player neither flees nor heals.
float Road::HealthShare() const {
    const auto* health = Player().GetComponent<HealthSystem>();
    return health->maxHealth > 0 ? static_cast<float>(health->health) / static_cast<float>(health->maxHealth)
                                 : 1;
}

// Fights the nearest enemy again and again until none is in reach. Low health ends it by a run to
// the camp even if enemies remain, and a death ends it by a respawn.
void Road::FightOff() {
    while (EnemyAgent* enemy = Threat(kThreatReach)) {
        if (RespawnIfDown()) return;
        if (HealthShare() < kFleeHealth) {
            Heal();
            return;
        }
        Engage(*enemy);
    }
    RespawnIfDown();
}

// Steps toward the enemy while it is out of the combo's reach and stands still while it is in,
// until it is dead or gone, the player is down or its health runs low.
void Road::Engage(EnemyAgent& enemy) {
    // The enemy can be destroyed in mid-fight, so it is followed through a Ref that is tested
    // before each use.
    const eng::Ref<EnemyAgent> foe(enemy);
    bool pressed = false;
    driver.StepUntil(
        [&] {
            if (!foe || foe->IsDead() || !Player().GetComponent<HealthSystem>()->alive ||
                HealthShare() < kFleeHealth)
                return true;
            const eng::Vector3 to = foe->transform().position() - Here();
            // The limit of 8 lies beyond the 6 at which a fight starts, so an enemy stepping back
            // to 7 is still pursued instead of being dropped and picked up again.
            if (std::hypot(to.x, to.z) > kThreatReach + 2) return true;  // it gave up
            Stick::Approach(driver, to, kStrikeDistance, pressed);
            return false;
        },
        kGiveUpFightSeconds);
    // Approach keeps track in pressed of whether the joystick is held, so it is released only if
    // the fight ended while it was.
    if (pressed) driver.PointerUp(Stick::kCentre);
    driver.Step(2);
}

void Road::Heal() {
    if (RespawnIfDown()) return;
    RunTo(kCampCentre, 0.5f, 20);
    // The player can go down while waiting, which ends the wait as well; the respawn after it
    // covers that case. Running out of time is not reported.
    driver.StepUntil([&] { return HealthShare() >= 1 || !Player().GetComponent<HealthSystem>()->alive; }, 20);
    RespawnIfDown();
}

// True means that the player was down, which callers take as a sign to drop what they were doing.
// The button is tried on each step until the game-over panel accepts it.
bool Road::RespawnIfDown() {
    if (Player().GetComponent<HealthSystem>()->alive) return false;
    driver.PointerUp(Stick::kCentre);
    const bool respawned = driver.StepUntil([&] { return driver.PressButton(kRespawn).ran; }, 10);
    EXPECT_TRUE(respawned) << "the game-over panel offers a respawn";
    driver.StepUntil([&] { return Player().GetComponent<HealthSystem>()->alive; }, 5);
    driver.Advance(0.5f);
    ++deaths;
    return true;
}
