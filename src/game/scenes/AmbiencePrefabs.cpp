#include "game/scenes/AmbiencePrefabs.h"

#include <string>

#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "game/home/Cloud.h"
#include "game/home/CloudManager.h"
#include "game/home/DayNightCycle.h"
#include "game/home/FireFliesManager.h"
#include "game/home/LightComponent.h"
#include "game/scenes/AmbienceSetting.h"
#include "game/scenes/WorldParts.h"

namespace {

using namespace WorldParts;
using namespace Nimbrel;

constexpr eng::Color kCloud{1, 1, 1, 0.55f};
constexpr eng::Color kFireFly{0.85f, 1, 0.45f, 1};
constexpr eng::Color kPost{0.35f, 0.25f, 0.18f, 1};
constexpr eng::Color kBulb{1, 0.88f, 0.5f, 1};
constexpr eng::Color kPool{1, 0.8f, 0.4f, 0.22f};
constexpr eng::Color kCampGlow{1, 0.75f, 0.4f, 0.16f};

eng::MeshRenderer& Glow(eng::GameObject& parent, std::string name, const char* mesh, eng::Color color,
                        eng::Vector3 at, eng::Vector3 scale) {
    auto& renderer =
        *Shape(parent, std::move(name), mesh, color, at, scale).GetComponent<eng::MeshRenderer>();
    renderer.emissive = true;
    return renderer;
}

// Three flattened puffs; the cloud gives each its size when it sets off.
void BuildCloud(eng::GameObject& root) {
    Shape(root, "Puff", "sphere", kCloud, {0, 0, 0}, {5, 0.1f, 5});
    Shape(root, "Puff", "sphere", kCloud, {2.2f, 0.3f, 1}, {5, 0.1f, 5});
    Shape(root, "Puff", "sphere", kCloud, {-2, 0.2f, -1.2f}, {5, 0.1f, 5});
    root.AddComponent<Cloud>();
}

void BuildFireFly(eng::GameObject& root) {
    Glow(root, "Speck", "sphere", kFireFly, {0, 0, 0}, eng::Vector3(0.2f));
}

// A post with its light: a bulb on top and the pool it throws on the ground.
void BuildLamp(eng::GameObject& root) {
    Shape(root, "Post", "cylinder", kPost, {0, 0.9f, 0}, {0.12f, 1.8f, 0.12f});
    auto& light = Child(root, "Light");
    Glow(light, "Bulb", "sphere", kBulb, {0, 1.9f, 0}, eng::Vector3(0.35f));
    Glow(light, "Pool", "disc", kPool, {0, 0.04f, 0}, {3.2f, 1, 3.2f});
    root.AddComponent<LightComponent>().lightSource = light;
}

}  // namespace

void AmbiencePrefabs::Register() {
    eng::Prefabs::Register("Cloud", BuildCloud);
    eng::Prefabs::Register("FireFly", BuildFireFly);
    eng::Prefabs::Register("Lamp", BuildLamp);
}

void AmbiencePrefabs::Place(eng::Scene& scene, eng::GameObject* player) {
    const auto setting = eng::Resources::Load<AmbienceSetting>("World/Ambience");
    if (!setting) return;

    auto& glow = scene.Create("CampGlow");
    Glow(glow, "Glow", "disc", kCampGlow, {0, 0.05f, 0}, {16, 1, 16});
    auto& cycle = scene.Create("DayNightCycle").AddComponent<DayNightCycle>();
    cycle.baseLight = glow;
    cycle.dayDuration = setting->dayDuration;
    cycle.nightDuration = setting->nightDuration;
    cycle.transitionDuration = setting->transitionDuration;
    cycle.timeStep = setting->timeStep;
    cycle.dayLightColor = setting->dayLightColor;
    cycle.dayLightIntensity = setting->dayLightIntensity;
    cycle.dayAmbientLight = setting->dayAmbientLight;
    cycle.daySkyColor = setting->daySkyColor;
    cycle.nightLightColor = setting->nightLightColor;
    cycle.nightLightIntensity = setting->nightLightIntensity;
    cycle.nightAmbientLight = setting->nightAmbientLight;
    cycle.nightSkyColor = setting->nightSkyColor;

    auto& clouds = scene.Create("CloudManager").AddComponent<CloudManager>();
    clouds.maxCloud = setting->maxCloud;
    clouds.timeSpawn = setting->timeSpawn;
    clouds.camTarget = player;
    clouds.Xfinish = setting->Xfinish;
    clouds.startOffsetFromCam = setting->startOffsetFromCam;
    clouds.cloudPrefab = "Cloud";

    auto& flies = scene.Create("FireFliesManager").AddComponent<FireFliesManager>();
    flies.fireFliesPrefab = "FireFly";
    flies.defaultY = setting->defaultY;
    flies.totalFireFlies = setting->totalFireFlies;

    auto& lamps = scene.Create("Lamps");
    for (const eng::Vector3 at : setting->lamps)
        if (eng::GameObject* lamp = eng::Instantiate("Lamp", at))
            lamp->transform().SetParent(&lamps.transform());
}
