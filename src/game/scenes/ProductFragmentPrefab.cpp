#include "game/scenes/ProductFragmentPrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/MaterialScript/MoverPickHasilOlah.h"

namespace {

void BuildFragment(eng::GameObject& root) {
    root.AddComponent<MoverPickHasilOlah>();
    auto& mesh = eng::GameObject::Create("Mesh", &root.transform());
    mesh.transform().SetLocalScale(eng::Vector3(0.25f));
    mesh.AddComponent<eng::MeshRenderer>();
}

}  // namespace

void ProductFragmentPrefab::Register() {
    eng::Prefabs::Register("Product Fragment", BuildFragment);
}
