#include "game/scenes/ProductPrefabs.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/MaterialScript/HasilOlah.h"

namespace {

constexpr const char* kProducts[] = {"Brick",       "Copper Ingot",   "Iron Ingot",  "Gold Nugget",
                                     "Cut Diamond", "Titanium Ingot", "Coral Block", "Obsidian Block"};

// The forge swaps in the product's own mesh when it drops one.
void BuildProduct(eng::GameObject& root) {
    root.SetTag("HasilOlah");
    auto& trigger = root.AddComponent<eng::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = {0.9f, 0.8f, 0.9f};
    trigger.center = {0, 0.2f, 0};
    root.AddComponent<HasilOlah>();
    auto& mesh = eng::GameObject::Create("Mesh", &root.transform());
    mesh.transform().SetLocalScale(eng::Vector3(0.5f));
    mesh.AddComponent<eng::MeshRenderer>();
}

}  // namespace

void ProductPrefabs::Register() {
    for (const char* product : kProducts)
        eng::Prefabs::Register(std::string("Product ") + product, BuildProduct);
}
