#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "SoundPlayer.h"
#include "TutorialDone.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/testing/Driver.h"
#include "game/core/DATA.h"
#include "game/home/Cloud.h"
#include "game/home/CloudManager.h"
#include "game/home/DayNightCycle.h"
#include "game/home/FireFliesManager.h"
#include "game/home/LightComponent.h"
#include "game/scenes/AmbienceSetting.h"

using eng::GameObject;
using eng::Vector3;
using eng::testing::Driver;
using Nimbrel::Cloud;
using Nimbrel::CloudManager;
using Nimbrel::DayNightCycle;
using Nimbrel::FireFliesManager;
using Nimbrel::LightComponent;

namespace {

constexpr const char* kCloudTemplate = "Test Cloud";
constexpr const char* kFireFlyTemplate = "Test FireFly";

void RegisterTemplates() {
    eng::Prefabs::Register(kCloudTemplate, [](GameObject& root) {
        eng::GameObject::Create("Part", &root.transform());
        eng::GameObject::Create("Part", &root.transform());
        root.AddComponent<Cloud>();
    });
    eng::Prefabs::Register(kFireFlyTemplate, [](GameObject&) {});
}

// A scene with a sun, a camera and the cycle at its defaults; `configure` runs before it starts.
struct CycleRig {
    Driver driver;
    eng::Light* sun = nullptr;
    eng::Camera* camera = nullptr;
    GameObject* baseLight = nullptr;
    DayNightCycle* cycle = nullptr;
    std::vector<bool> heard;

    explicit CycleRig(const std::function<void(DayNightCycle&)>& configure = {}) {
        RegisterTemplates();
        driver.Build([&] {
            sun = &driver.Spawn<eng::Light>("Sun");
            camera = &driver.Spawn<eng::Camera>("Main Camera");
            camera->gameObject().SetTag("MainCamera");
            baseLight = &driver.Spawn("BaseLight");
            cycle = &driver.Spawn<DayNightCycle>("DayNightCycle");
            cycle->baseLight = baseLight;
            if (configure) configure(*cycle);
        });
        cycle->SetListenerToogle([this](bool night) { heard.push_back(night); });
        driver.Step();
    }

    // Advances to `seconds` after the first frame.
    void At(float seconds) {
        const float left = seconds - (eng::Time::unscaledTime - start);
        if (left > 0) driver.Advance(left);
    }

    float start = eng::Time::unscaledTime;
};

void ExpectLighting(const CycleRig& rig, eng::Color sun, float intensity, eng::Color ambient, eng::Color sky,
                    const std::string& when) {
    EXPECT_EQ(rig.sun->color, sun) << when;
    EXPECT_FLOAT_EQ(rig.sun->intensity, intensity) << when;
    EXPECT_EQ(eng::RenderSettings::ambientLight, ambient) << when;
    EXPECT_EQ(rig.camera->backgroundColor, sky) << when;
}

}  // namespace

// Day 15 s, night 15 s, each opening with a 10 s blend that turns the flag at its halfway point.
TEST(DayNightCycle, TheNightFlagTurnsFiveSecondsIntoEachPhase) {
    CycleRig rig;
    EXPECT_EQ(rig.sun, rig.cycle->directionalLight.get()) << "the first light found";
    EXPECT_EQ(rig.camera, rig.cycle->mainCamera.get()) << "the main camera";
    EXPECT_FALSE(rig.baseLight->activeSelf());
    struct Case {
        float at;
        bool night;
    } cases[] = {{14.9f, false}, {19.9f, false}, {20.1f, true},  {29.9f, true},
                 {34.9f, true},  {35.1f, false}, {49.9f, false}, {50.1f, true}};
    for (const auto& c : cases) {
        rig.At(c.at);
        EXPECT_EQ(rig.cycle->GetnightTime(), c.night) << c.at << " s";
        EXPECT_EQ(rig.baseLight->activeSelf(), c.night) << c.at << " s";
    }
    EXPECT_EQ(rig.heard, (std::vector<bool>{true, false, true})) << "each change heard once";
}

TEST(DayNightCycle, TheBlendStepsAboutASecondApartAndEndsExactlyOnTheTarget) {
    CycleRig rig;
    rig.At(14.9f);
    const DayNightCycle& c = *rig.cycle;
    ExpectLighting(rig, c.dayLightColor, c.dayLightIntensity, c.dayAmbientLight, c.daySkyColor, "by day");

    std::vector<float> changes;  // when the sun's intensity moved
    float last = rig.sun->intensity;
    while (eng::Time::unscaledTime - rig.start < 24.9f) {
        rig.driver.Step();
        if (rig.sun->intensity == last) continue;
        last = rig.sun->intensity;
        changes.push_back(eng::Time::unscaledTime - rig.start);
    }
    ASSERT_GE(changes.size(), 9u);
    EXPECT_NEAR(changes.front(), 15, 0.05f) << "the first step as the night begins";
    for (size_t i = 1; i < changes.size(); ++i)
        EXPECT_GE(changes[i] - changes[i - 1], 0.99f) << "step " << i << " at " << changes[i] << " s";
    EXPECT_NE(rig.sun->intensity, c.nightLightIntensity) << "a step short of the target";

    rig.At(25.1f);
    ExpectLighting(rig, c.nightLightColor, c.nightLightIntensity, c.nightAmbientLight, c.nightSkyColor,
                   "once the night's blend ends");
    rig.At(40.1f);
    ExpectLighting(rig, c.dayLightColor, c.dayLightIntensity, c.dayAmbientLight, c.daySkyColor,
                   "once the day's blend ends");
}

TEST(DayNightCycle, ForcingDayOrNightLeavesTheFlagAlone) {
    CycleRig rig;
    const DayNightCycle& c = *rig.cycle;
    rig.cycle->SetToNightForce();
    ExpectLighting(rig, c.nightLightColor, c.nightLightIntensity, c.nightAmbientLight, c.nightSkyColor,
                   "night");
    EXPECT_FALSE(rig.cycle->GetnightTime());
    rig.cycle->ToogleLigt(true);
    rig.cycle->SetToDayForce();
    ExpectLighting(rig, c.dayLightColor, c.dayLightIntensity, c.dayAmbientLight, c.daySkyColor, "day");
    EXPECT_TRUE(rig.cycle->GetnightTime());
    rig.cycle->ToogleLigt(true);
    EXPECT_EQ(rig.heard, std::vector<bool>{true}) << "no change, no call";
}

TEST(DayNightCycle, ADurationOfZeroOrLessIsRefusedAndTheDefaultStands) {
    CycleRig rig([](DayNightCycle& cycle) {
        cycle.dayDuration = 0;
        cycle.nightDuration = -3;
        cycle.transitionDuration = 0;
        cycle.timeStep = -1;
    });
    for (const char* line : {"DayNightCycle: dayDuration 0 is not positive; using 15",
                             "DayNightCycle: nightDuration -3 is not positive; using 15",
                             "DayNightCycle: transitionDuration 0 is not positive; using 10",
                             "DayNightCycle: timeStep -1 is not positive; using 1"})
        EXPECT_TRUE(rig.driver.LogContains(line)) << line;
    rig.At(14.9f);
    EXPECT_TRUE(rig.cycle->isDay);
    rig.At(20.1f);
    EXPECT_TRUE(rig.cycle->GetnightTime());
}

TEST(DayNightCycle, ARemovedListenerHearsNoMore) {
    CycleRig rig;
    int calls = 0;
    const auto handle = rig.cycle->SetListenerToogle([&](bool) { ++calls; });
    rig.cycle->ToogleLigt(true);
    rig.cycle->RemoveListenerToogle(handle);
    rig.cycle->ToogleLigt(false);
    EXPECT_EQ(calls, 1);
}

namespace {

// The cycle with a cloud manager following a target at the origin.
struct SkyRig : CycleRig {
    CloudManager* clouds = nullptr;
    GameObject* target = nullptr;

    SkyRig() {
        driver.Build([&] {
            target = &driver.Spawn("Target");
            clouds = &driver.Spawn<CloudManager>("CloudManager");
            clouds->cloudPrefab = kCloudTemplate;
            clouds->camTarget = target;
            clouds->Xfinish = 25;
            clouds->startOffsetFromCam = {2, 7, 0};
        });
        driver.Step();
    }

    int Out() const { return static_cast<int>(clouds->spawnedPool.size()); }
    int Shown() const {
        return static_cast<int>(std::ranges::count_if(
            eng::FindObjectsOfType<Cloud>(true),
            [](const Cloud* cloud) { return cloud->gameObject().activeInHierarchy(); }));
    }
};

}  // namespace

TEST(CloudManager, SendsACloudEveryFiveSecondsByDayUpToItsMost) {
    SkyRig rig;
    struct Case {
        float at;
        int out;
    } cases[] = {{4.9f, 0}, {5.1f, 1}, {10.1f, 2}, {14.9f, 2}};
    for (const auto& c : cases) {
        rig.At(c.at);
        EXPECT_EQ(rig.Out(), c.out) << c.at << " s";
        EXPECT_EQ(rig.Shown(), c.out) << c.at << " s";
    }
    EXPECT_NE(rig.driver.Find("CloudRoot"), nullptr);
}

TEST(CloudManager, NeverMoreThanItsMostAreOut) {
    SkyRig rig;
    rig.clouds->timeSpawn = 0.1f;
    rig.clouds->maxCloud = 3;
    rig.cycle->currentPhaseDuration = 1000;  // a long day
    int most = 0;
    for (int frame = 0; frame < 600; ++frame) {
        rig.driver.Step();
        most = std::max(most, rig.Out());
    }
    EXPECT_EQ(most, 3);
    EXPECT_LE(rig.clouds->cloudPool->CountAll(), 10);
}

TEST(CloudManager, ACloudStartsBeyondItsTargetAndDriftsBackToThePool) {
    SkyRig rig;
    rig.target->transform().SetPosition({3, 0, 1});
    ASSERT_TRUE(rig.driver.StepUntil([&] { return rig.Out() == 1; }, 6));
    Cloud& cloud = *rig.clouds->spawnedPool.front();
    const Vector3 start = cloud.transform().position();
    EXPECT_NEAR(start.x, 3 + 2 + 25, 0.011f) << "the target's x, the offset and Xfinish";
    EXPECT_FLOAT_EQ(start.y, 7) << "the offset's height over the target";
    const float z = start.z - 1;
    EXPECT_TRUE(z >= -18 && z < 10 && z == std::floor(z)) << z;
    EXPECT_TRUE(cloud.speed >= 1 && cloud.speed <= 2.5f) << cloud.speed;
    for (const eng::Transform* part : cloud.transform().children()) {
        const Vector3 scale = part->localScale();
        EXPECT_TRUE(scale.x >= 4 && scale.x <= 7 && scale.z >= 4 && scale.z <= 7)
            << scale.x << " " << scale.z;
        EXPECT_FLOAT_EQ(scale.y, 0.1f);
    }
    const float speed = cloud.speed;
    rig.driver.Step(60);
    EXPECT_NEAR(start.x - cloud.transform().position().x, 0.25f * speed * 1, 0.01f) << "a second's drift";

    rig.clouds->timeSpawn = 1000;
    cloud.transform().SetPosition({3 + 2 - 25.1f, 7, 0});
    rig.driver.Step();
    EXPECT_TRUE(cloud.finish);
    EXPECT_FALSE(cloud.gameObject().activeSelf());
    EXPECT_EQ(rig.Out(), 0);
}

TEST(CloudManager, NoCloudByNightAndEveryCloudGoesHomeAtBothTurns) {
    SkyRig rig;
    rig.At(14.9f);
    ASSERT_EQ(rig.Out(), 2);
    rig.At(20.1f);
    EXPECT_EQ(rig.Out(), 0) << "nightfall clears the sky";
    EXPECT_EQ(rig.Shown(), 0);
    rig.At(34.9f);
    EXPECT_EQ(rig.Out(), 0) << "none sent by night";
    rig.cycle->ToogleLigt(false);
    rig.clouds->Spawn();
    rig.clouds->Spawn();
    ASSERT_EQ(rig.Out(), 2);
    rig.cycle->ToogleLigt(true);
    rig.cycle->ToogleLigt(false);
    EXPECT_EQ(rig.Out(), 0) << "daybreak clears it too";
}

TEST(CloudManager, ItsListenerLeavesWithIt) {
    SkyRig rig;
    const size_t listeners = rig.cycle->ToogleLightListener.ListenerCount();
    eng::Object::Destroy(rig.clouds->gameObject());
    rig.driver.Step();
    EXPECT_EQ(rig.cycle->ToogleLightListener.ListenerCount(), listeners - 1);
    rig.cycle->ToogleLigt(true);
}

TEST(CloudManager, WithoutACycleItSaysSoOnceAndSendsNone) {
    Driver driver;
    RegisterTemplates();
    driver.Build([&] {
        auto& clouds = driver.Spawn<CloudManager>("CloudManager");
        clouds.cloudPrefab = kCloudTemplate;
    });
    driver.Advance(12);
    EXPECT_EQ(std::ranges::count_if(driver.log(),
                                    [](const eng::LogLine& line) {
                                        return line.text ==
                                               "CloudManager: no day-night cycle in the scene; no clouds";
                                    }),
              1);
    EXPECT_TRUE(eng::FindObjectsOfType<Cloud>(true).empty());
}

namespace {

struct NightRig : CycleRig {
    FireFliesManager* flies = nullptr;

    NightRig() {
        driver.Build([&] {
            flies = &driver.Spawn<FireFliesManager>("FireFliesManager");
            flies->fireFliesPrefab = kFireFlyTemplate;
            flies->defaultY = 0.8f;
            flies->totalFireFlies = 30;
        });
        driver.Step();
    }

    int Shown() const {
        const GameObject* root = driver.Find("FireFliesRoot");
        return root ? static_cast<int>(std::ranges::count_if(
                          root->transform().children(),
                          [](const eng::Transform* fly) { return fly->gameObject().activeSelf(); }))
                    : 0;
    }
};

}  // namespace

TEST(FireFliesManager, ScattersItsFirefliesOverTheDiscByNightAndTakesThemBackByDay) {
    NightRig rig;
    EXPECT_EQ(rig.Shown(), 0);
    rig.At(20.1f);
    ASSERT_EQ(rig.flies->fireFliesObjects.size(), 30u);
    EXPECT_EQ(rig.Shown(), 30);
    for (const auto& fly : rig.flies->fireFliesObjects) {
        const Vector3 at = fly->transform().position();
        EXPECT_FLOAT_EQ(at.y, 0.8f);
        EXPECT_LE(std::hypot(at.x, at.z), FireFliesManager::kRadius);
    }
    rig.At(35.1f);
    EXPECT_TRUE(rig.flies->fireFliesObjects.empty());
    EXPECT_EQ(rig.Shown(), 0);
    rig.At(50.1f);
    EXPECT_EQ(rig.Shown(), 30);
    EXPECT_EQ(rig.flies->fireFliesPool->CountAll(), 30) << "the second night reuses the first's";
}

TEST(FireFliesManager, ItsListenerLeavesWithIt) {
    NightRig rig;
    const size_t listeners = rig.cycle->ToogleLightListener.ListenerCount();
    eng::Object::Destroy(rig.flies->gameObject());
    rig.driver.Step();
    EXPECT_EQ(rig.cycle->ToogleLightListener.ListenerCount(), listeners - 1);
    rig.cycle->ToogleLigt(true);
}

TEST(LightComponent, ALampShinesOnlyByNight) {
    CycleRig rig;
    GameObject* bulb = nullptr;
    LightComponent* lamp = nullptr;
    rig.driver.Build([&] {
        lamp = &rig.driver.Spawn<LightComponent>("Lamp");
        bulb = &rig.driver.Spawn("Bulb");
        lamp->lightSource = bulb;
    });
    rig.driver.Step();
    EXPECT_FALSE(bulb->activeSelf()) << "off at start";
    struct Case {
        float at;
        bool lit;
    } cases[] = {{19.9f, false}, {20.1f, true}, {35.1f, false}};
    for (const auto& c : cases) {
        rig.At(c.at);
        EXPECT_EQ(bulb->activeSelf(), c.lit) << c.at << " s";
    }
    const size_t listeners = rig.cycle->ToogleLightListener.ListenerCount();
    eng::Object::Destroy(lamp->gameObject());
    rig.driver.Step();
    EXPECT_EQ(rig.cycle->ToogleLightListener.ListenerCount(), listeners - 1);
}

TEST(LightComponent, ALampWithoutALightSourceOnlySaysSo) {
    CycleRig rig;
    rig.driver.Build([&] { rig.driver.Spawn<LightComponent>("Lamp"); });
    rig.driver.Step();
    rig.cycle->ToogleLigt(true);
    EXPECT_EQ(std::ranges::count_if(
                  rig.driver.log(),
                  [](const eng::LogLine& line) { return line.text == "LightSource NotDefined!"; }),
              2)
        << "at start and at nightfall";
}

TEST(LightComponent, WithoutACycleTheLampSaysSoAndStaysAsItIs) {
    Driver driver;
    GameObject* bulb = nullptr;
    driver.Build([&] {
        bulb = &driver.Spawn("Bulb");
        driver.Spawn<LightComponent>("Lamp").lightSource = bulb;
    });
    driver.Step(3);
    EXPECT_TRUE(bulb->activeSelf());
    EXPECT_TRUE(
        driver.LogContains("LightComponent: no day-night cycle in the scene; the lamp stays as it is"));
}

// Each mining world brings the cycle with its clouds over the player, its fireflies and the
// camp's lamps and night glow, tuned by "World/Ambience".
TEST(MiningWorlds, EachHasDayAndNightWithLampsAtTheCamp) {
    for (const char* scene : {"Gameplay 1", "Gameplay 2", "Gameplay 3"}) {
        Driver driver;
        FinishTutorial(driver.Spawn<DATA>("DATA").playerData);
        driver.Build([&] { SpawnSoundPlayer(driver); });
        driver.LoadScene(scene);
        driver.Step();
        const auto setting = eng::Resources::Load<AmbienceSetting>("World/Ambience");
        ASSERT_TRUE(DayNightCycle::instance) << scene;
        ASSERT_TRUE(CloudManager::instance) << scene;
        EXPECT_EQ(CloudManager::instance->camTarget.get(), GameObject::FindWithTag("Player")) << scene;
        EXPECT_FLOAT_EQ(CloudManager::instance->Xfinish, setting->Xfinish) << scene;
        EXPECT_EQ(CloudManager::instance->startOffsetFromCam, setting->startOffsetFromCam) << scene;
        auto* flies = eng::FindObjectOfType<FireFliesManager>();
        ASSERT_NE(flies, nullptr) << scene;
        EXPECT_EQ(flies->totalFireFlies, setting->totalFireFlies) << scene;
        EXPECT_FLOAT_EQ(flies->defaultY, setting->defaultY) << scene;
        const auto lamps = eng::FindObjectsOfType<LightComponent>();
        ASSERT_EQ(lamps.size(), setting->lamps.size()) << scene;
        for (const LightComponent* lamp : lamps) {
            EXPECT_LT(glm::length(lamp->transform().position()), 6) << scene << ": at the camp";
            EXPECT_FALSE(lamp->lightSource->activeSelf()) << scene << ": off by day";
        }
        GameObject* glow = DayNightCycle::instance->baseLight.get();
        ASSERT_NE(glow, nullptr) << scene;
        EXPECT_FALSE(glow->activeSelf()) << scene;

        driver.Advance(21);
        EXPECT_TRUE(DayNightCycle::instance->GetnightTime()) << scene;
        for (const LightComponent* lamp : lamps) EXPECT_TRUE(lamp->lightSource->activeSelf()) << scene;
        EXPECT_TRUE(glow->activeSelf()) << scene;
        EXPECT_EQ(flies->fireFliesObjects.size(), static_cast<size_t>(setting->totalFireFlies)) << scene;
        EXPECT_TRUE(CloudManager::instance->spawnedPool.empty()) << scene;
        driver.Advance(5);
        EXPECT_EQ(eng::RenderSettings::ambientLight, setting->nightAmbientLight) << scene;
    }
}
