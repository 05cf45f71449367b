#include "game/scenes/TolvanePrefabs.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/render/MeshRenderer.h"
#include "game/TolvaneEngine/Scripts/Economy/AnimatedResourceEntity.h"
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"
#include "game/scenes/TolvaneWorldPrefabs.h"
#include "game/scenes/UiWidgets.h"

namespace {

void RegisterPickable(const std::string& kind, eng::Color color, eng::Vector3 size) {
    eng::Prefabs::Register("Tolvane " + kind, [kind, color, size](eng::GameObject& root) {
        auto& mesh = eng::GameObject::Create("Mesh", &root.transform());
        mesh.transform().SetLocalScale(size);
        auto& renderer = mesh.AddComponent<eng::MeshRenderer>();
        renderer.color = color;
        root.AddComponent<TolvaneEngine::Pickable>()._definition =
            eng::Resources::Load<TolvaneEngine::PickableDefinition>("Tolvane/Pickables/" + kind);
    });
}

}  // namespace

void TolvanePrefabs::Register() {
    RegisterPickable("Log", {0.55f, 0.35f, 0.2f, 1}, {0.8f, 0.25f, 0.25f});
    RegisterPickable("Ore", {0.5f, 0.5f, 0.55f, 1}, {0.35f, 0.35f, 0.35f});
    RegisterPickable("Coin", {0.95f, 0.8f, 0.2f, 1}, {0.3f, 0.08f, 0.3f});
    RegisterPickable("Stone", {0.6f, 0.6f, 0.65f, 1}, {0.35f, 0.3f, 0.35f});
    RegisterPickable("Plank", {0.8f, 0.6f, 0.3f, 1}, {0.9f, 0.1f, 0.35f});
    TolvaneWorldPrefabs::Register();
    eng::Prefabs::Register("Tolvane Resource Icon", [](eng::GameObject& root) {
        UiWidgets::Place(root, UiWidgets::kCenter, {0, 0}, {36, 36});
        UiWidgets::Picture(root, {0.95f, 0.8f, 0.2f, 1}, "coin");
        root.AddComponent<TolvaneEngine::AnimatedResourceEntity>();
    });
    eng::Prefabs::Register("Tolvane Floating Text", [](eng::GameObject& root) {
        auto& label = root.AddComponent<eng::FloatingText>();
        label.lifetime = 0;
        label.riseSpeed = 0;
    });
}
