#include "game/scenes/MaterialPrefabs.h"

#include <array>
#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/FloatingText.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/config/MaterialSO.h"
#include "game/config/MeshLooks.h"
#include "game/home/DropMovement.h"
#include "game/home/MaterialScript/SplashMaterial.h"
#include "game/home/MaterialScript/Wood.h"

namespace {

constexpr std::array kMaterials{"Wood",     "Stone",   "Copper", "Iron",     "Gold",
                                "Titanium", "Diamond", "Coral",  "Obsidian", "Meteorite"};
constexpr int kWorlds = 3;

// Trees stand taller than rocks; both are solid, so the player walks round them.
const eng::Vector3 kRockSize{1.2f, 1.6f, 1.2f};
const eng::Vector3 kTreeSize{0.9f, 2.6f, 0.9f};
constexpr float kPieceMass = 0.2f;

void BuildNode(eng::GameObject& node, const std::string& material, int world) {
    node.SetTag("MaterialPickup");
    const eng::Vector3 size = material == "Wood" ? kTreeSize : kRockSize;
    auto& box = node.AddComponent<eng::BoxCollider>();
    box.size = size;
    box.center = {0, size.y * 0.5f, 0};
    auto& mesh = eng::GameObject::Create("Mesh", &node.transform());
    auto& renderer = mesh.AddComponent<eng::MeshRenderer>();
    // Shows the full stage until the node applies its own.
    if (const auto definition = eng::Resources::Load<MaterialSO>("Material/" + material);
        definition && world <= static_cast<int>(definition->mesh.size()) &&
        !definition->mesh[world - 1].mesh.empty())
        if (const auto look = MeshLooks::Apply(renderer, definition->mesh[world - 1].mesh.front()))
            mesh.transform().SetLocalPosition({0, look->HalfHeight(), 0});
    node.AddComponent<Wood>();
}

void BuildPiece(eng::GameObject& piece, bool dropToBase) {
    piece.SetTag("SplashMaterial");
    piece.AddComponent<eng::MeshRenderer>();
    piece.AddComponent<eng::BoxCollider>();
    piece.AddComponent<eng::Rigidbody>().mass = kPieceMass;
    piece.AddComponent<SplashMaterial>().dropToBase = dropToBase;
    // A piece thrown into the camp flies the thrower's arc instead.
    if (dropToBase) piece.AddComponent<DropMovement>();
}

void BuildNumber(eng::GameObject& number) {
    auto& text = number.AddComponent<eng::FloatingText>();
    text.fontSize = 28;
    text.lifetime = 1;
    text.riseSpeed = 1.2f;
    eng::GameObject::Create("Icon", &number.transform()).AddComponent<eng::Image>();
}

}  // namespace

void MaterialPrefabs::Register() {
    for (const std::string material : kMaterials)
        for (int world = 1; world <= kWorlds; ++world)
            eng::Prefabs::Register(
                "Node " + material + " " + std::to_string(world),
                [material, world](eng::GameObject& node) { BuildNode(node, material, world); });
    eng::Prefabs::Register("Splash Material", [](eng::GameObject& piece) { BuildPiece(piece, false); });
    eng::Prefabs::Register("Drop Splash Material", [](eng::GameObject& piece) { BuildPiece(piece, true); });
    eng::Prefabs::Register("Number Splash Material", BuildNumber);
}
