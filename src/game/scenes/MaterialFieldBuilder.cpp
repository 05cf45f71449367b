#include "game/scenes/MaterialFieldBuilder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/home/MaterialScript/RespawnManager.h"
#include "game/scenes/MaterialField.h"

namespace {

using Controller = MaterialController;

// The controller's root, definition and count of each material kind it lays out.
struct Kind {
    const char* name;
    eng::Ref<eng::GameObject> Controller::*root;
    std::shared_ptr<MaterialSO> Controller::*definition;
    int Controller::*count;
};

constexpr std::array<Kind, 9> kKinds{{
    {"Wood", &Controller::woodRoot, &Controller::woodSO, &Controller::woodMaterial},
    {"Stone", &Controller::stoneRoot, &Controller::stoneSO, &Controller::stoneMaterial},
    {"Copper", &Controller::copperRoot, &Controller::copperSO, &Controller::copperMaterial},
    {"Iron", &Controller::ironRoot, &Controller::ironSO, &Controller::ironMaterial},
    {"Gold", &Controller::goldRoot, &Controller::goldSO, &Controller::goldMaterial},
    {"Titanium", &Controller::titaniumRoot, &Controller::titaniumSO, &Controller::titaniumMaterial},
    {"Diamond", &Controller::diamondRoot, &Controller::diamondSO, &Controller::diamondMaterial},
    {"Coral", &Controller::coralRoot, &Controller::coralSO, &Controller::coralMaterial},
    {"Obsidian", &Controller::obsidianRoot, &Controller::obsidianSO, &Controller::obsidianMaterial},
}};

std::shared_ptr<MaterialSO> Material(const std::string& name) {
    return eng::Resources::Load<MaterialSO>("Material/" + name);
}

}  // namespace

void MaterialFieldBuilder::Build(eng::Scene& scene, int world, eng::GameObject& ground) {
    const std::string path = "Field/Gameplay " + std::to_string(world);
    const auto field = eng::Resources::Load<MaterialField>(path);
    const std::string file = eng::Resources::Root() + "/" + path + ".json";
    if (!field) {
        eng::Log::Error("Field of world " + std::to_string(world) + ": " + file +
                        " is missing or broken; the world has no material nodes");
        return;
    }
    if (std::ranges::none_of(field->counts, [](const auto& entry) { return entry.second > 0; }))
        eng::Log::Error("Field of world " + std::to_string(world) + ": " + file +
                        " places no material nodes; the world has none");

    auto& object = scene.Create("MaterialController");
    auto& controller = object.AddComponent<MaterialController>();
    controller.groundArea = &ground;
    controller.groundHeight = field->groundHeight;
    controller.positionTolerance = field->positionTolerance;
    controller.groupDistanceRange = field->groupDistanceRange;
    controller.multiplierExclusiveRadius = field->multiplierExclusiveRadius;
    controller.rootMaterial = &eng::GameObject::Create("Other", &object.transform());
    for (const Kind& kind : kKinds) {
        controller.*kind.root = &eng::GameObject::Create(kind.name, &object.transform());
        controller.*kind.definition = Material(kind.name);
    }
    for (const auto& [name, count] : field->counts) {
        const auto kind =
            std::ranges::find_if(kKinds, [&name = name](const Kind& k) { return name == k.name; });
        if (kind == kKinds.end()) {
            eng::Log::Warning("Field of world " + std::to_string(world) + ": no nodes of '" + name + "'");
            continue;
        }
        controller.*kind->count = count;
    }
    for (const std::string& name : field->materialSOs)
        if (auto material = Material(name)) controller.materialSOs.push_back(std::move(material));

    auto& respawn = object.AddComponent<RespawnManager>();
    respawn.respawnMaterials = field->respawnMaterials;
    respawn.rootMaterial = controller.rootMaterial;
}
