#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleEmitter.h"

using eng::testing::Driver;

namespace {

// A burst in the middle of the screen and a marker in its top-right corner.
struct Burst {
    eng::UIParticleEmitter* emitter = nullptr;
    eng::GameObject* marker = nullptr;
    int arrived = 0;

    explicit Burst(Driver& driver) {
        driver.Build([&] {
            auto& canvas = eng::GameObject::Create("Canvas");
            canvas.AddComponent<eng::Canvas>();
            marker = &eng::GameObject::Create("Marker", &canvas.transform());
            auto& rect = marker->AddComponent<eng::RectTransform>();
            rect.anchorMin = rect.anchorMax = eng::Vector2(1);
            auto& source = eng::GameObject::Create("Burst", &canvas.transform());
            source.AddComponent<eng::RectTransform>();
            emitter = &source.AddComponent<eng::UIParticleEmitter>();
        });
        emitter->burstCount = 6;
        emitter->emissionRate = 0;
        emitter->startLifetime = 1;
        emitter->onParticleArrived += [this] { ++arrived; };
    }
};

}  // namespace

TEST(UIParticleEmitter, PulledParticlesLandOnTheAttractorOnTheirClock) {
    struct Case {
        bool unscaled;
        float timeScale;
        int arrived;
    } cases[] = {{true, 1, 6}, {true, 0, 6}, {false, 1, 6}, {false, 0, 0}};
    for (const auto& c : cases) {
        Driver driver;
        Burst burst(driver);
        burst.emitter->useUnscaledTime = c.unscaled;
        burst.emitter->attractor = burst.marker;
        eng::Time::timeScale = c.timeScale;
        burst.emitter->Play();
        ASSERT_EQ(burst.emitter->particles().size(), 6u);
        EXPECT_EQ(burst.emitter->particles()[0].position, eng::Vector2(640, 360));

        driver.Advance(0.9f);
        if (c.arrived > 0) {
            EXPECT_EQ(burst.arrived, 0) << "none lands before its lifetime ends";
            EXPECT_LT(eng::Distance(burst.emitter->particles()[0].position, eng::Vector2(1280, 720)), 200)
                << "pulled most of the way";
        }
        driver.Advance(0.2f);
        EXPECT_EQ(burst.arrived, c.arrived) << "unscaled " << c.unscaled << ", time scale " << c.timeScale;
        EXPECT_EQ(burst.emitter->particles().size(), 6u - c.arrived);
    }
}

TEST(UIParticleEmitter, FreeParticlesFadeOutWithoutArriving) {
    Driver driver;
    Burst burst(driver);
    burst.emitter->Play();
    driver.Advance(0.75f);
    ASSERT_EQ(burst.emitter->particles().size(), 6u);
    EXPECT_LT(burst.emitter->ColorOf(burst.emitter->particles()[0]).a, 0.6f);
    EXPECT_GT(eng::Distance(burst.emitter->particles()[0].position, eng::Vector2(640, 360)), 20)
        << "thrown out";
    driver.Advance(0.3f);
    EXPECT_TRUE(burst.emitter->particles().empty());
    EXPECT_EQ(burst.arrived, 0);
}
