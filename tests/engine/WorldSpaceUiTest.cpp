#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/LookAtConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"

using eng::Vector3;
using eng::testing::Driver;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

}  // namespace

TEST(LookAtConstraint, FacesTheWeightedMeanOfItsSourcesOnlyWhileActive) {
    Driver driver;
    eng::LookAtConstraint* look = nullptr;
    eng::GameObject *east = nullptr, *north = nullptr;
    driver.Build([&] {
        look = &driver.Spawn<eng::LookAtConstraint>("Panel");
        east = &driver.Spawn("East", {4, 0, 0});
        north = &driver.Spawn("North", {0, 0, 4});
    });
    look->AddSource({*east, 1});
    driver.Step();
    ExpectNear(look->transform().forward(), {0, 0, 1}, "off: the rotation is left alone");

    look->constraintActive = true;
    driver.Step();
    ExpectNear(look->transform().forward(), {1, 0, 0}, "one source");

    look->AddSource({*north, 3});  // the mean is (1, 0, 3)
    driver.Step();
    const float length = std::sqrt(10.0f);
    ExpectNear(look->transform().forward(), {1 / length, 0, 3 / length}, "weighted mean");

    look->constraintActive = false;
    east->transform().SetPosition({0, 0, -4});
    driver.Step();
    ExpectNear(look->transform().forward(), {1 / length, 0, 3 / length}, "switched off again");
}

TEST(Canvas, AWorldSpaceCanvasIsLaidOutWhereItsObjectProjectsAndScalesWithIt) {
    Driver driver;
    eng::Canvas* canvas = nullptr;
    eng::Camera* camera = nullptr;
    driver.Build([&] {
        camera = &driver.Spawn<eng::Camera>("Camera", {0, 0, -10});
        auto& panel = driver.Spawn("Panel", {2, 1, 0});
        canvas = &panel.AddComponent<eng::Canvas>();
        canvas->renderMode = eng::Canvas::RenderMode::WorldSpace;
        canvas->worldSize = {200, 100};
    });
    const Vector3 projected = camera->WorldToScreenPoint({2, 1, 0});
    eng::Rect rect = canvas->screenRect();
    EXPECT_NEAR(rect.center().x, projected.x, 1e-3f);
    EXPECT_NEAR(rect.center().y, projected.y, 1e-3f);
    EXPECT_NEAR(rect.size.x, 200, 1e-3f) << "1280x720 is the reference: one pixel per pixel";
    canvas->transform().SetLocalScale(Vector3(0.5f));
    rect = canvas->screenRect();
    EXPECT_NEAR(rect.size.x, 100, 1e-3f);
    EXPECT_NEAR(rect.size.y, 50, 1e-3f);
    EXPECT_FLOAT_EQ(canvas->widgetScale(), 0.5f);

    canvas->transform().SetPosition({0, 0, -20});  // behind the camera
    rect = canvas->screenRect();
    EXPECT_LT(rect.max().x, 0) << "laid out off screen";
}
