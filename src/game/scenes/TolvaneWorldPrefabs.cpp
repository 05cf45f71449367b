/*
 * Registers builder functions under prefab names for tools, a worker, a portal, a floor tile and
 * the groups that decorate tiles. A builder receives a root object and fills it with shapes,
 * colliders and gameplay components. Tree and Rock are also called directly, so a change to either
 * shows both in the sample level and in the Grove and Quarry groups. Register has to run before
 * one of the names is instantiated.
 */
#include "game/scenes/TolvaneWorldPrefabs.h"

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatherableSource.h"
#include "game/TolvaneEngine/Scripts/Gathering/GatheringTool.h"
#include "game/TolvaneEngine/Scripts/Interactables/LidOpener.h"
#include "game/TolvaneEngine/Scripts/Inventory/InventoryManager.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Group.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Portal.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Tile.h"
#include "game/TolvaneEngine/Scripts/Workers/WorkerMover.h"
#include "game/scenes/WorldParts.h"

namespace TolvaneWorldPrefabs {

using namespace TolvaneEngine;
using WorldParts::Child;
using WorldParts::Shape;

namespace {

const eng::Color kWood{0.55f, 0.35f, 0.2f, 1};
const eng::Color kLeaves{0.25f, 0.6f, 0.3f, 1};
const eng::Color kStone{0.55f, 0.55f, 0.6f, 1};

// Common base of Tree and Rock: a solid box, the gatherable source and an empty "Visual" child
// that the callers fill. With the shapes below Visual, the source can act on the node's look
// without moving its collider.
eng::GameObject& Node(eng::GameObject& parent, const char* name, eng::Vector3 at, const char* definition) {
    auto& node = Child(parent, name, at);
    auto& box = node.AddComponent<eng::BoxCollider>();
    box.size = {1.2f, 2, 1.2f};
    box.center = {0, 1, 0};
    auto& source = node.AddComponent<GatherableSource>();
    source.GatherableDefinition = eng::Resources::Load<GatherableDefinition>(definition);
    // Larger than the distance to the box's corners, about 0.85 for a half width of 0.6, so a
    // pickable placed at this radius lies outside the collider.
    source._pickableSpawnRadius = 1.3f;
    auto& visual = Child(node, "Visual");
    source._visualTransform = visual;
    return node;
}

void Tool(const char* prefab, eng::Color head, eng::Vector3 headSize) {
    // Colour and size are captured by value because the builder runs after Tool has returned, when
    // its parameters no longer exist.
    eng::Prefabs::Register(prefab, [head, headSize](eng::GameObject& root) {
        Shape(root, "Handle", "box", kWood, {0, 0.3f, 0.2f}, {0.08f, 0.7f, 0.08f});
        Shape(root, "Head", "box", head, {0.1f, 0.6f, 0.2f}, headSize);
        root.AddComponent<GatheringTool>();
    });
}

void Worker(eng::GameObject& root) {
    root.SetTag("Worker");
    Shape(root, "Body", "capsule", {0.9f, 0.55f, 0.2f, 1}, {0, 0.8f, 0}, {0.7f, 0.8f, 0.7f});
    // Carried items stack behind the back: z -0.45 is past the body's half width of 0.35.
    auto& stack = Child(root, "StackingPoint", {0, 1.1f, -0.45f});
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.isTrigger = true;  // walks through the player
    // Radius 0.35 and height 1.6 around y 0.8 span y 0 to 1.6, so the capsule stands on the root's
    // origin.
    capsule.radius = 0.35f;
    capsule.height = 1.6f;
    capsule.center = {0, 0.8f, 0};
    auto& agent = root.AddComponent<eng::NavMeshAgent>();
    agent.speed = 3;
    auto& animation = root.AddComponent<HumanoidAnimationManager>();
    auto& mover = root.AddComponent<WorkerMover>();
    mover._navMeshAgent = agent;
    mover._humanoidAnimationManager = animation;
    auto& inventory = root.AddComponent<InventoryManager>();
    // Both inventories share one stacking point and hold equally much: a grid of 1 by 1 by 4 gives
    // four places, and the invisible one has a capacity of 4.
    inventory._inventoryVisible.StackingPoint = stack;
    inventory._inventoryVisible._rowColumnHeight = {1, 1, 4, 0.3f, 0.45f};
    inventory._inventoryInvisible.StackingPoint = stack;
    inventory._inventoryInvisible._capacity = 4;
}

void Portal(eng::GameObject& root) {
    Shape(root, "Ring", "disc", {0.5f, 0.3f, 0.9f, 0.9f}, {0, 0.05f, 0}, {1.6f, 1, 1.6f});
    Shape(root, "Glow", "cylinder", {0.6f, 0.45f, 1, 0.5f}, {0, 1, 0}, {1.2f, 2, 0.2f});
    auto& trigger = root.AddComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {1.6f, 2, 1.6f};
    trigger.center = {0, 1, 0};
    // The qualified name is needed: inside this namespace plain Portal means this builder function
    // and not the component.
    root.AddComponent<TolvaneEngine::Portal>();
}

// A 6 by 6 floor running along +x from its origin.
void TileTemplate(eng::GameObject& root) {
    Shape(root, "Floor", "box", {0.45f, 0.55f, 0.4f, 1}, {3, -0.5f, 0}, {6, 1, 6});
    // The collider repeats the numbers of the drawn floor, so the two have to change together. One
    // unit thick and centred at y -0.5, its top is y 0, the height of the two points below.
    auto& floor = root.AddComponent<eng::BoxCollider>();
    floor.size = {6, 1, 6};
    floor.center = {3, -0.5f, 0};
    auto& tile = root.AddComponent<Tile>();
    tile._centerPoint = Child(root, "Center", {3, 0, 0});
    // The floor runs from x 0 to 6, so End lies on its far edge: a tile whose origin is put there
    // continues the floor without a gap.
    tile._endPoint = Child(root, "End", {6, 0, 0});
    tile._spawnRange = {1.5f, 1.5f};
    tile._heightOffsetForGroup = 0;
}

void Chest(eng::GameObject& root) {
    root.AddComponent<Group>();
    Shape(root, "Box", "box", kWood, {0, 0.35f, 0}, {1, 0.7f, 0.7f});
    // On the box's top back edge: 0.7 high gives y 0.7, and 0.7 deep gives z -0.35. The lid is
    // offset forward by the same 0.35 and so turns about that edge.
    auto& hinge = Child(root, "Hinge", {0, 0.7f, -0.35f});
    Shape(hinge, "Lid", "box", {0.7f, 0.45f, 0.25f, 1}, {0, 0.08f, 0.35f}, {1.05f, 0.16f, 0.75f});
    auto& trigger = root.AddComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {3, 2, 3};
    trigger.center = {0, 1, 0};
    // Trigger and opener sit together on the root, so the chest needs no separate zone.
    root.AddComponent<LidOpener>()._lidTransform = hinge;
}

}  // namespace

eng::GameObject& Tree(eng::GameObject& parent, eng::Vector3 localPosition) {
    auto& node = Node(parent, "Tree", localPosition, "Tolvane/Gathering/Tree");
    // Used without a test because Node has just created a child of exactly this name; renaming it
    // there would break both Tree and Rock.
    auto& visual = *node.transform().Find("Visual");
    Shape(visual.gameObject(), "Trunk", "cylinder", kWood, {0, 0.75f, 0}, {0.4f, 1.5f, 0.4f});
    Shape(visual.gameObject(), "Crown", "sphere", kLeaves, {0, 2, 0}, {1.4f, 1.4f, 1.4f});
    return node;
}

eng::GameObject& Rock(eng::GameObject& parent, eng::Vector3 localPosition) {
    auto& node = Node(parent, "Rock", localPosition, "Tolvane/Gathering/Rock");
    auto& visual = *node.transform().Find("Visual");
    Shape(visual.gameObject(), "Boulder", "sphere", kStone, {0, 0.5f, 0}, {1.3f, 1, 1.1f});
    return node;
}

void Register() {
    Tool("Tolvane Axe", {0.75f, 0.75f, 0.8f, 1}, {0.3f, 0.2f, 0.06f});
    Tool("Tolvane Pickaxe", {0.5f, 0.5f, 0.55f, 1}, {0.5f, 0.08f, 0.08f});
    eng::Prefabs::Register("Tolvane Worker", Worker);
    eng::Prefabs::Register("Tolvane Portal", Portal);
    eng::Prefabs::Register("Tolvane Tile", TileTemplate);
    eng::Prefabs::Register("Tolvane Group Pebbles", [](eng::GameObject& root) {
        root.AddComponent<Group>();
        // One number places each pebble: z is half of x, so -0.6 gives z -0.3 and 0.7 gives 0.35,
        // a slanting line. Height 0.15 is half the pebble's size of 0.3, so it rests on the
        // ground.
        for (float x : {-0.6f, 0.0f, 0.7f})
            Shape(root, "Pebble", "sphere", kStone, {x, 0.15f, x * 0.5f}, eng::Vector3(0.3f));
    });
    eng::Prefabs::Register("Tolvane Group Grove", [](eng::GameObject& root) {
        root.AddComponent<Group>();
        Tree(root, {0, 0, 0});
    });
    eng::Prefabs::Register("Tolvane Group Quarry", [](eng::GameObject& root) {
        root.AddComponent<Group>();
        // The centres are 1.7 apart in x, more than the 1.2 width of a node's box, so the two
        // colliders do not overlap.
        Rock(root, {-0.8f, 0, 0});
        Rock(root, {0.9f, 0, 0.4f});
    });
    eng::Prefabs::Register("Tolvane Group Chest", Chest);
}

}  // namespace TolvaneWorldPrefabs
