/*
 * Fills a scene with the stations of a level: gathering nodes, a tool stand, two transforming
 * machines, a log source, two sellers, a gated entrance and a worker hut. Small helpers make the
 * repeated pieces (trigger zones, world-space panels, pop-ups, crates), and the station functions
 * combine them and point their components' fields at one another. Definitions and shared variables
 * are loaded by path from eng::Resources instead of being passed between stations. Listeners run
 * long after Build has returned, so they capture eng::Ref handles and test them before use.
 */
#include "game/scenes/TolvaneSampleStations.h"

#include <string>

#include "engine/anim/LookAtConstraint.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/TolvaneEngine/Scripts/Economy/FloatingTextResourceAnimator.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringToolDatabase.h"
#include "game/TolvaneEngine/Scripts/Helpers/TweenHelper.h"
#include "game/TolvaneEngine/Scripts/Interactables/GatheringToolSeller.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractablePopup.h"
#include "game/TolvaneEngine/Scripts/Interactables/InteractableTweener.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryCollectingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/InventoryFeedingZone.h"
#include "game/TolvaneEngine/Scripts/Interactables/LidOpener.h"
#include "game/TolvaneEngine/Scripts/Interactables/Unlocker.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/LevelGenerationTrigger.h"
#include "game/TolvaneEngine/Scripts/Monitors/MultipleConditionMonitor.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingImage.h"
#include "game/TolvaneEngine/Scripts/Processors/Sellers/PickableSellerFloatingText.h"
#include "game/TolvaneEngine/Scripts/Processors/Spawners/PickableSpawner.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerMultipleCondition.h"
#include "game/TolvaneEngine/Scripts/Processors/Transformers/PickableTransformerStockpiler.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerAssigner.h"
#include "game/scenes/TolvaneWorldPrefabs.h"
#include "game/scenes/UiWidgets.h"
#include "game/scenes/WorldParts.h"

namespace TolvaneSampleStations {

using namespace TolvaneEngine;
using eng::Vector3;
using WorldParts::Child;
using WorldParts::Shape;

namespace {

const eng::Color kMachine{0.45f, 0.4f, 0.5f, 1};
// The two zone colours tell input from output: kZoneIn marks the squares wired to take items into
// a station, kZoneOut those wired to hand its items out.
const eng::Color kZoneIn{0.3f, 0.7f, 0.9f, 0.6f};
const eng::Color kZoneOut{0.95f, 0.75f, 0.25f, 0.6f};
const eng::Color kPanel{0.1f, 0.12f, 0.18f, 0.85f};

// Makes a top-level object, so `at` is a world position and the children added later are placed
// relative to it.
eng::GameObject& Root(eng::Scene& scene, const char* name, Vector3 at) {
    auto& root = scene.Create(name);
    root.transform().SetPosition(at);
    return root;
}

// Raises the box by half its height so that it stands on the object's origin instead of straddling
// it: size {2, 2, 2} covers y from 0 to 2.
eng::BoxCollider& Trigger(eng::GameObject& object, Vector3 size) {
    auto& box = object.AddComponent<eng::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    box.center = {0, size.y / 2, 0};
    return box;
}

// A flat marked square on the ground that acts on whoever stands in it.
eng::GameObject& Zone(eng::GameObject& parent, const char* name, Vector3 at, eng::Color color) {
    auto& zone = Child(parent, name, at);
    // The trigger sits on the zone object itself, where callers then add the components that react
    // to it. The disc is lifted by 0.03 so that it does not coincide with a floor at height 0.
    Trigger(zone, {2, 2, 2});
    Shape(zone, "Marker", "disc", color, {0, 0.03f, 0}, {2, 1, 2});
    return zone;
}

// A world-space panel over `parent`, shown from the start or grown in by a pop-up.
eng::GameObject& Panel(eng::GameObject& parent, const char* name, Vector3 at, eng::Vector2 size, bool shown) {
    auto& panel = Child(parent, name, at);
    auto& canvas = panel.AddComponent<eng::Canvas>();
    canvas.renderMode = eng::Canvas::RenderMode::WorldSpace;
    canvas.worldSize = size;
    auto& backdrop = UiWidgets::Child(panel, "Backdrop");
    UiWidgets::Stretch(backdrop);
    UiWidgets::Overlay(backdrop, kPanel);
    // A hidden panel is shrunk as well as switched off, so whoever activates it later can grow it
    // from the vanished scale without a flash at full size.
    if (!shown) {
        panel.transform().SetLocalScale(Vector3(TweenHelper::kVanishedScale));
        panel.SetActive(false);
    }
    return panel;
}

// A pop-up over the zone that grows in while the player stands there.
eng::GameObject& Popup(eng::GameObject& zone, Vector3 at, const std::string& text) {
    auto& popup = Panel(zone, "Popup", at, {220, 100}, false);
    // The child name "Text" is also a lookup key: the purchase listener in PickaxeStand finds the
    // label by it to change the line.
    UiWidgets::Label(popup, "Text", UiWidgets::kTop, {0, -8}, {210, 36}, 22, text);
    auto& look = popup.AddComponent<eng::LookAtConstraint>();
    // The pop-up component goes on the zone, which has the trigger and stays active. The panel
    // starts inactive, so it could not wake itself.
    auto& component = zone.AddComponent<InteractablePopup>();
    component._canvas = popup;
    component._lookAtConstraint = look;
    return popup;
}

// Returns the Button component and not its object, so that a caller can chain a click listener
// straight on. `name` is the child's lookup name, `text` the caption the player reads.
eng::Button& PopupButton(eng::GameObject& popup, const char* name, const char* text) {
    auto& button =
        UiWidgets::ButtonWidget(popup, name, UiWidgets::kBottom, {0, 8}, {160, 40}, {0.3f, 0.7f, 0.35f, 1});
    UiWidgets::Label(button, "Text", UiWidgets::kCenter, {0, 0}, {150, 36}, 22, text);
    return *button.GetComponent<eng::Button>();
}

// A bobbing, spinning arrow over a zone.
void Marker(eng::GameObject& zone) {
    auto& marker = Child(zone, "Arrow", {0, 2.2f, 0});
    Shape(marker, "Head", "box", {1, 0.85f, 0.2f, 1}, {0, 0, 0}, {0.3f, 0.5f, 0.3f});
    // The tweener sits on the unscaled Arrow object and the stretched box hangs below it, which
    // keeps the motion apart from the head's own shape.
    marker.AddComponent<InteractableTweener>();
}

// A crate with a hinged lid that opens while the player stands in `zone`.
void Crate(eng::GameObject& seller, eng::GameObject& zone, eng::Color color) {
    Shape(seller, "Crate", "box", color, {0, 0.5f, 0}, {1.6f, 1, 1.2f});
    // The hinge lies on the crate's top back edge: the box is 1 high and centred at 0.5, so its
    // top is y 1, and it is 1.2 deep, so its back is z -0.6. The lid is drawn 0.6 forward of the
    // hinge, centred over the crate, and therefore swings about that edge when the hinge turns.
    // Resizing the crate means moving the hinge and the lid with it.
    auto& hinge = Child(seller, "Hinge", {0, 1, -0.6f});
    // The lid takes the crate's colour at 80 percent: 0.8, 0.6, 0.3 becomes 0.64, 0.48, 0.24.
    // Alpha is set to 1 whatever the crate's own is.
    Shape(hinge, "Lid", "box", {color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1}, {0, 0.08f, 0.6f},
          {1.7f, 0.16f, 1.3f});
    // The opener belongs to the zone and not to the crate, because the zone carries the trigger
    // the player walks into.
    zone.AddComponent<LidOpener>()._lidTransform = hinge;
}

// Builds one slot of a monitor, an icon above a count, and stores its entity where the caller
// asks: `into` appends it to a list, `single` overwrites one reference. Either pointer may be
// null, and each is tested on its own. The order of the calls is the order of the list.
void Entity(eng::GameObject& monitor, const char* name, float x,
            std::vector<eng::Ref<ConditionMonitorEntity>>* into, eng::Ref<ConditionMonitorEntity>* single) {
    auto& slot = UiWidgets::Widget(monitor, name, UiWidgets::kLeft, {x, 0}, {70, 70});
    auto& icon = UiWidgets::Widget(slot, "Icon", UiWidgets::kTop, {0, 0}, {40, 40});
    auto& entity = slot.AddComponent<ConditionMonitorEntity>();
    entity._image = UiWidgets::Picture(icon, eng::Color::White());
    entity._text = UiWidgets::Label(slot, "Count", UiWidgets::kBottom, {0, 0}, {70, 28}, 22);
    if (into) into->emplace_back(entity);
    if (single) *single = entity;
}

void Workbench(eng::Scene& scene) {
    auto& bench = Root(scene, "Workbench", {5, 0, 7});
    Shape(bench, "Table", "box", kMachine, {0, 0.5f, 0}, {2, 1, 1.4f});
    auto& machine = bench.AddComponent<PickableTransformerMultipleCondition>();
    machine._multipleConditionDefinition =
        eng::Resources::Load<MultipleConditionDefinition>("Tolvane/Processors/Workbench");
    // Not marked as a trigger, unlike the boxes made by Trigger: this is the machine's solid body,
    // while the zones only detect.
    bench.AddComponent<eng::BoxCollider>().size = {2, 2, 1.4f};
    auto& in = Zone(bench, "CollectZone", {-2.5f, 0, -2.5f}, kZoneIn);
    in.AddComponent<InventoryCollectingZone>()._iCollectableByInventory = bench;
    auto& out = Zone(bench, "FeedZone", {2.5f, 0, -2.5f}, kZoneOut);
    out.AddComponent<InventoryFeedingZone>()._providerObject = bench;
    auto& panel = Panel(bench, "Monitor", {0, 2.6f, 0}, {260, 80}, true);
    auto& monitor = panel.AddComponent<MultipleConditionMonitor>();
    // Ties the panel to this bench's own transformer, so another bench would need a monitor of its
    // own.
    monitor._pickableTransformerMultipleCondition = machine;
    // Slots are 70 wide: offsets 10 and 90 leave a gap of 10 between the two inputs, and 180
    // leaves a wider one of 20 before the output. Inputs go into the list, the product into the
    // single output reference.
    Entity(panel, "Log", 10, &monitor._inputs, nullptr);
    Entity(panel, "Stone", 90, &monitor._inputs, nullptr);
    Entity(panel, "Plank", 180, nullptr, &monitor._output);
}

// Arranged like the Workbench but mirrored: the mill stands at z -5 with its zones at z -2.5, so
// the two machines face each other across z 0. It adds a pile of unprocessed input and an upgrade
// button over the input zone.
void Sawmill(eng::Scene& scene) {
    auto& mill = Root(scene, "Sawmill", {5, 0, -5});
    Shape(mill, "Saw", "cylinder", kMachine, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
    mill.AddComponent<eng::BoxCollider>().size = {1.4f, 2, 1.4f};
    auto& stockpiler = mill.AddComponent<PickableTransformerStockpiler>();
    stockpiler._stockpilerDefinition =
        eng::Resources::Load<StockpilerDefinition>("Tolvane/Processors/Sawmill");
    // The pile's point is 1.6 to the side, clear of the collider's half width of 0.7, and as a
    // child it follows the mill if that is moved.
    stockpiler._unmodifiedStockpilePoint = Child(mill, "InputPile", {-1.6f, 0.2f, 0});
    auto& in = Zone(mill, "CollectZone", {-2.5f, 0, 2.5f}, kZoneIn);
    in.AddComponent<InventoryCollectingZone>()._iCollectableByInventory = mill;
    auto& popup = Popup(in, {0, 2.4f, 0}, "Sawmill");
    // Inside the listener `mill` is a Ref to the stockpiler and hides the GameObject reference of
    // the same name. The test lets a click do nothing once the stockpiler is gone.
    PopupButton(popup, "Upgrade", "Upgrade")
        .onClick.AddListener([mill = eng::Ref<PickableTransformerStockpiler>(stockpiler)] {
            if (mill) mill->Upgrade();
        });
    auto& out = Zone(mill, "FeedZone", {2.5f, 0, 2.5f}, kZoneOut);
    out.AddComponent<InventoryFeedingZone>()._providerObject = mill;
}

// A pure source: it has an output zone and no input zone, since its logs come from the spawner
// definition.
void LogSpawner(eng::Scene& scene) {
    auto& spawner = Root(scene, "LogSpawner", {12, 0, 8});
    Shape(spawner, "Stump", "cylinder", {0.5f, 0.35f, 0.2f, 1}, {0, 0.4f, 0}, {1.4f, 0.8f, 1.4f});
    spawner.AddComponent<eng::BoxCollider>().size = {1.4f, 1, 1.4f};
    spawner.AddComponent<PickableSpawner>()._definition =
        eng::Resources::Load<SpawnerDefinition>("Tolvane/Processors/LogSpawner");
    // The zone's world position is {12, 0, 5}, which WorkerRoute repeats as its load point. Moving
    // the spawner or this zone means changing that point as well.
    auto& out = Zone(spawner, "FeedZone", {0, 0, -3}, kZoneOut);
    out.AddComponent<InventoryFeedingZone>()._providerObject = spawner;
}

// Builds two sellers by the same steps: seller component, input zone, crate, pop-up, arrow. They
// differ in the kind of seller, one with a floating image and one with floating text, and in their
// definitions.
void Sellers(eng::Scene& scene) {
    auto& planks = Root(scene, "PlankSeller", {0, 0, -12});
    planks.AddComponent<PickableSellerFloatingImage>()._definition =
        eng::Resources::Load<SellerFloatingImageDefinition>("Tolvane/Processors/PlankSeller");
    // The zone comes before the crate because Crate adds the lid opener to it. Selling, lid and
    // pop-up then all hang on this one trigger, so a single step into the square sets off all
    // three.
    auto& planksZone = Zone(planks, "CollectZone", {0, 0, 2.5f}, kZoneIn);
    planksZone.AddComponent<InventoryCollectingZone>()._iCollectableByInventory = planks;
    Crate(planks, planksZone, {0.8f, 0.6f, 0.3f, 1});
    Popup(planksZone, {0, 2.4f, 0}, "Sell planks, stones");
    Marker(planksZone);

    auto& logs = Root(scene, "LogSeller", {12, 0, -8});
    logs.AddComponent<PickableSellerFloatingText>()._definition =
        eng::Resources::Load<SellerFloatingTextDefinition>("Tolvane/Processors/LogSeller");
    // Lies at {12, 0, -5} in the world, the same spot WorkerRoute gives as its unload target, so
    // the two have to be kept in step.
    auto& logsZone = Zone(logs, "CollectZone", {0, 0, 3}, kZoneIn);
    logsZone.AddComponent<InventoryCollectingZone>()._iCollectableByInventory = logs;
    Crate(logs, logsZone, {0.55f, 0.35f, 0.2f, 1});
    Popup(logsZone, {0, 2.4f, 0}, "Sell logs");
    Marker(logsZone);
}

// Sells a single tool. The Buy button only calls the seller; the stand's look changes in the
// _buyCompleted listener and not on the click itself.
void PickaxeStand(eng::Scene& scene) {
    auto& stand = Root(scene, "PickaxeStand", {-4, 0, -9});
    Shape(stand, "Table", "box", kMachine, {0, 0.4f, 0}, {1.4f, 0.8f, 1});
    // Head and handle share this parent, so the tweener moves them together and the purchase
    // listener hides both with one SetActive.
    auto& display = Child(stand, "Pickaxe", {0, 1.1f, 0});
    Shape(display, "Head", "box", {0.5f, 0.5f, 0.55f, 1}, {0, 0.3f, 0}, {0.6f, 0.1f, 0.1f});
    Shape(display, "Handle", "box", {0.55f, 0.35f, 0.2f, 1}, {0, 0, 0}, {0.08f, 0.7f, 0.08f});
    display.AddComponent<InteractableTweener>();
    // The stand is its own trigger area, without a marked square: the seller and the pop-up both
    // sit on it and share this 3 by 3 box.
    Trigger(stand, {3, 2, 3});
    auto& seller = stand.AddComponent<GatheringToolSeller>();
    seller._money = eng::Resources::Load<IntVariable>("Tolvane/Money");
    seller._floatingTextResourceAnimator =
        eng::Resources::Load<FloatingTextResourceAnimator>("Tolvane/Economy/IncomeText");
    seller._toolList = eng::Resources::Load<UniqueIntListVariable>("Tolvane/OwnedTools");
    // Called for its side effect, so the returned handle is dropped.
    eng::Resources::Load<GatheringToolDatabase>("Tolvane/Gathering/ToolDatabase");  // numbers the tools
    seller._gatheringToolDefinition =
        eng::Resources::Load<GatheringToolDefinition>("Tolvane/Gathering/Pickaxe");
    // The caption "Pickaxe: 30" below repeats this number as plain text. Nothing links the two, so
    // change them together.
    seller._price = 30;
    auto& popup = Popup(stand, {0, 2.4f, 0}, "Pickaxe: 30");
    auto& buy = PopupButton(popup, "Buy", "Buy");
    buy.onClick.AddListener([s = eng::Ref<GatheringToolSeller>(seller)] {
        if (s) s->Buy();
    });
    // Runs after a purchase. The display is hidden first and on its own, so that still happens
    // when the pop-up no longer exists. The pop-up's children are found by the names "Text" and
    // "Buy", which must match those given when they were made.
    seller._buyCompleted.AddListener(
        [popup = eng::Ref<eng::GameObject>(popup), display = eng::Ref<eng::GameObject>(display)] {
            if (display) display->SetActive(false);
            if (!popup) return;
            if (auto* text = popup->transform().Find("Text"))
                text->gameObject().GetComponent<eng::Text>()->text = "Pickaxe owned";
            if (auto* button = popup->transform().Find("Buy")) button->gameObject().SetActive(false);
        });
}

// Builds two separate objects: the gate, which starts switched off, and a pay zone 3 units in
// front of it, whose unlock event switches the gate on.
void LevelEntrance(eng::Scene& scene) {
    auto& entrance = Root(scene, "Entrance", {18, 0, 0});
    Shape(entrance, "PillarLeft", "box", kMachine, {0, 1.2f, -1.4f}, {0.4f, 2.4f, 0.4f});
    Shape(entrance, "PillarRight", "box", kMachine, {0, 1.2f, 1.4f}, {0.4f, 2.4f, 0.4f});
    Shape(entrance, "Beam", "box", kMachine, {0, 2.5f, 0}, {0.4f, 0.3f, 3.2f});
    // Fills the opening exactly: the pillars are centred at z -1.4 and 1.4 and are 0.4 thick, so
    // their inner faces are at -1.2 and 1.2, which is 2.4 apart.
    Trigger(entrance, {1.5f, 2, 2.4f});
    auto& trigger = entrance.AddComponent<LevelGenerationTrigger>();
    trigger._levelGenerator = eng::Resources::Load<LevelGenerator>("Tolvane/LevelGeneration/Generator");
    // Two units beyond the gate, at world x 20, so the generated level begins behind the pillars.
    trigger._levelStartingPoint = Child(entrance, "LevelStart", {2, 0, 0});
    trigger._backPortalSpawnPoint = {-3, 0, -3};
    trigger._level = 0;
    trigger._difficulty = 4;
    trigger._tileLength = 3;
    // Switched off last, once its parts and fields are set. The unlocker's listener below is what
    // turns it on.
    entrance.SetActive(false);

    // A root of its own and not a child of the entrance: children of an inactive object are
    // inactive too, and paying has to work while the gate is still off.
    auto& unlocker = Root(scene, "EntranceUnlocker", {15, 0, 0});
    Trigger(unlocker, {2.4f, 2, 2.4f});
    Shape(unlocker, "Marker", "disc", {0.95f, 0.8f, 0.2f, 0.7f}, {0, 0.03f, 0}, {2.4f, 1, 2.4f});
    auto& panel = Panel(unlocker, "Panel", {0, 2.2f, 0}, {200, 80}, true);
    auto& label = UiWidgets::Label(panel, "Price", UiWidgets::kTop, {0, -6}, {190, 36}, 26);
    auto& bar = UiWidgets::Widget(panel, "Bar", UiWidgets::kBottom, {0, 10}, {180, 20});
    auto& fill = UiWidgets::Picture(bar, {0.3f, 0.8f, 0.4f, 1});
    auto& pay = unlocker.AddComponent<Unlocker>();
    pay._resourceCountText = label;
    pay._progressBar = fill;
    pay._neededResource = eng::Resources::Load<PickableDefinition>("Tolvane/Pickables/Coin");
    pay._spendingSpeed = 2;
    pay._requiredResource = 50;
    // The amount paid is kept in a loaded IntVariable and not in the unlocker, separate from the
    // 50 coins it counts towards.
    pay._paidResource = eng::Resources::Load<IntVariable>("Tolvane/EntrancePaid");
    pay._onUnlocked.AddListener([entrance = eng::Ref<eng::GameObject>(entrance)] {
        if (entrance) entrance->SetActive(true);
    });
}

// Sets up a carrier route between the log source and the log seller. This is the one station that
// needs `canvas`, because its hire button belongs to that interface and not to a panel in the
// world.
void WorkerRoute(eng::Scene& scene, eng::GameObject& canvas) {
    auto& route = Root(scene, "WorkerAssigner", {10, 0, 0});
    Shape(route, "Hut", "box", {0.6f, 0.45f, 0.3f, 1}, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f});
    auto& assigner = route.AddComponent<WorkerAssigner>();
    assigner._workerManager = eng::Resources::Load<WorkerManager>("Tolvane/Workers/WorkerManager");
    assigner._instantiatingPoint = Child(route, "Door", {1, 0, 0});
    // Load and unload places are plain world coordinates, not references: {12, 0, 5} is
    // LogSpawner's feed zone and {12, 0, -5} the log seller's collect zone. Workers would keep
    // walking to the old spots if those zones were moved.
    assigner._loadPoint = {12, 0, 5};
    assigner._unloadTarget = {12, 0, -5};
    assigner._loadTime = 2;
    assigner._unloadTime = 2;
    assigner._assignedAtStart = 1;
    auto& hire = UiWidgets::ButtonWidget(canvas, "HireButton", UiWidgets::kTopRight, {-20, -30}, {180, 50},
                                         {0.9f, 0.55f, 0.2f, 1});
    UiWidgets::Label(hire, "Text", UiWidgets::kCenter, {0, 0}, {170, 40}, 24, "Hire worker");
    hire.GetComponent<eng::Button>()->onClick.AddListener([a = eng::Ref<WorkerAssigner>(assigner)] {
        if (a) a->Assign();
    });
}

// Both parents sit at the origin, so the local positions given here are world positions too. The
// nodes all lie at negative x, away from the machines at x 5 and beyond.
void Nodes(eng::Scene& scene) {
    auto& grove = Root(scene, "Grove", {0, 0, 0});
    for (Vector3 at : {Vector3(-6, 0, 3), Vector3(-8, 0, 5.5f), Vector3(-5.5f, 0, 7)})
        TolvaneWorldPrefabs::Tree(grove, at);
    auto& quarry = Root(scene, "Quarry", {0, 0, 0});
    for (Vector3 at : {Vector3(-7, 0, -3), Vector3(-9.5f, 0, -5)}) TolvaneWorldPrefabs::Rock(quarry, at);
}

}  // namespace

// The stations hold no references to one another, so this order only sets the order of creation.
// Nothing checks for stations already built: a second call on the same scene adds a second set.
void Build(eng::Scene& scene, eng::GameObject& canvas) {
    Nodes(scene);
    PickaxeStand(scene);
    Workbench(scene);
    Sawmill(scene);
    LogSpawner(scene);
    Sellers(scene);
    LevelEntrance(scene);
    WorkerRoute(scene, canvas);
}

}  // namespace TolvaneSampleStations
