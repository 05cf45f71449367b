#include "game/scenes/WayHomePrefab.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/home/RealHome.h"
#include "game/home/TarskArrow.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;

constexpr eng::Color kArrow{1, 0.78f, 0.25f, 0.9f};

// The moving part first: a shaft and a head lying flat, pointing along +z.
void BuildArrow(eng::GameObject& root) {
    auto& part = Child(root, "Arrow", {0, 0.15f, 1.5f});
    Shape(part, "Shaft", "box", kArrow, {0, 0, -0.15f}, {0.18f, 0.06f, 0.5f});
    auto& head = Shape(part, "Head", "box", kArrow, {0, 0, 0.18f}, {0.36f, 0.06f, 0.36f});
    head.transform().SetLocalRotation(eng::Euler(0, 45, 0));
    root.AddComponent<Nimbrel::TarskArrow>();
}

}  // namespace

void WayHomePrefab::Register() {
    eng::Prefabs::Register("TarskArrow", BuildArrow);
}

void WayHomePrefab::Place(eng::Scene& scene, eng::GameObject* player) {
    scene.Create("RealHome").AddComponent<Nimbrel::RealHome>();
    if (!player) return;
    if (eng::GameObject* arrow = eng::Instantiate("TarskArrow", &player->transform()))
        arrow->SetName("TarskArrow");
}
