#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/testing/Driver.h"
#include "game/core/PlayerData.h"
#include "game/core/RequestData.h"

class EnemyAgent;
class MaterialBase;
class HasilOlah;

// Plays a mining world through the driver's input only (the joystick and button presses), reading
// the scene to decide where to go: mines what the chosen request needs, unloads at the camp,
// collects what the forge makes, claims requests and level-ups, and buys the next pickaxe when a
// request needs it.
class Road {
public:
    explicit Road(eng::testing::Driver& driver) : driver(driver) {}

    eng::GameObject& Player() const { return *eng::GameObject::FindWithTag("Player"); }
    eng::Vector3 Here() const { return Player().transform().position(); }
    PlayerData& Record() const;

    // Holds the stick toward `point` until the player is within `near` of it, stepping aside
    // whenever a node holds the walk up. An enemy coming near is fought first.
    bool WalkTo(eng::Vector3 point, float near, float maxSeconds = 15);

    // The same walk, without stopping for enemies: a run for the camp.
    bool RunTo(eng::Vector3 point, float near, float maxSeconds = 15);

    // The live enemy of the home spawner nearest the player within `reach`, or none.
    EnemyAgent* Threat(float reach) const;
    // Lets the combo finish the enemies that come near: walks up to each and stands still while
    // the combo runs; with the health running low it goes back to the camp to heal first, and
    // after a game over it respawns.
    void FightOff();
    // Stands in the camp until the health is full again.
    void Heal();
    // After a death, waits for the game-over panel and respawns; false while the player is up.
    bool RespawnIfDown();
    int deaths = 0;  // respawns so far
    // Walks from node to node of the kinds `request` still wants and lets the attack loop mine
    // them, until the bag is full or holds all that is still missing.
    bool MineFor(const RequestData& request, float maxSeconds = 180);
    // Holds the stick toward the world's gate until `until` holds (a pause from the gate's panel
    // does not end the walk); false when it did not within `maxSeconds`.
    bool WalkIntoGate(const std::function<bool()>& until, float maxSeconds = 20);
    // Mines nodes of `kind`, nearest first, until the bag is full.
    bool MineUntilFull(const std::string& kind, float maxSeconds = 120);
    // Stands in the drop area until the bag is empty.
    bool Unload();
    // Walks into every forged product lying in the world, nearest first.
    void CollectLyingProducts();
    // Waits for one forged product to lie in the world, then walks into it.
    bool CollectProduct();

    // Follows the first-world tutorial as a player would: closes its panels, buys the pickaxe it
    // points at (or closes the menu when the coins are short), waits out the reveals, and walks
    // onto the camp's upgrade pad when it sends the player there. False when it waits for nothing.
    bool FollowTutorial();
    // Presses the close button of a tutorial panel that holds play; safe inside a step predicate.
    bool CloseTutorialPanel();
    // The tutorial holds play until the claimable request card is pressed.
    bool WaitsForClaim() const;
    // Something of the tutorial's needs the player before play goes on.
    bool TutorialWaits() const;

    // The first open request the stock covers, or none.
    const RequestData* ClaimableRequest() const;
    // Claims `id` on the board and, if a level was reached, the level-up panel.
    bool Claim(const std::string& id);

    // Plays until the record reaches `level`: every level is a few requests, chosen cheapest
    // first. Fails the test (and stops) when a level takes longer than `maxSecondsPerLevel` of
    // game time. Prints the game time each level took.
    void PlayToLevel(int level, float maxSecondsPerLevel);

    // The open request with the fewest products still missing; with `affordable`, only among
    // those the coins can buy the pickaxe for.
    const RequestData* CheapestRequest(bool affordable = false) const;
    // Products of `item` still missing: the need, less the stock, the products lying in the world
    // and those the forge is making.
    int Missing(const Storage& item) const;
    // Buys pickaxes through the menu until the equipped one mines what `request` needs.
    bool BuyPickaxeFor(const RequestData& request);

    // Wood or the raw material `request` is forged from, whichever the camp is shorter of for the
    // jobs still missing; empty when the camp and the bag hold enough.
    std::string WantedKind(const RequestData& request) const;

private:
    // One stretch of a walk; stops early, with `threatened` set, when an enemy comes near.
    bool WalkLeg(eng::Vector3 point, float near, float maxSeconds, bool watchEnemies, bool& threatened);
    void Engage(EnemyAgent& enemy);
    float HealthShare() const;
    bool Makes(const RequestData& request);
    // The forge takes the first planned request's job; true when that job waits for wood.
    bool ForgeWantsWood() const;
    void CloseCampPanel();
    // A walk that bumps into the gate with the pickaxe it asks for opens its panel: stay.
    void CloseGatePanel();
    int PowerNeededFor(const RequestData& request) const;
    // Buys the pickaxe the menu offers and closes its animation; false when it offers none.
    bool BuyNextPickaxe(const std::string& why);
    bool Shown(const char* panel) const;
    bool BlockingPanel() const;
    // Coins the menu asks for every pickaxe from the equipped one up to `power`.
    int CoinsToReach(int power) const;
    int EquippedPower() const;
    int CarriedOf(const std::string& kind) const;
    int InCamp(const std::string& kind) const;
    const MaterialBase* NearestNode(const std::string& kind) const;
    HasilOlah* NearestLyingProduct() const;
    bool ClaimLevelUpIfOpen();

    eng::testing::Driver& driver;
};
