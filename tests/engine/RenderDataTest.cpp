/*
 * Checks what the renderer is told to draw, without drawing anything. The first tests cover
 * cameras: projection, which camera is main or live, following and blending. Others run particles
 * and floating texts over simulated time. The remaining ones set up a scene, call
 * SceneRenderer::Collect() and inspect the returned DrawList, whose overlay mixes quads and texts
 * in drawing order. Time passes when the Driver steps or advances, so anything that moves or
 * expires is checked after such a call.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FloatingText.h"
#include "engine/render/HealthBar.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RichText.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldLabel.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"

using eng::DrawList;
using eng::Vector2;
using eng::Vector3;
using eng::testing::Driver;

namespace {

// A failed check is reported at the lines below and not at the caller's, so `what` has to tell the
// cases apart.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

eng::Camera& SpawnCamera(Driver& driver, Vector3 eye, Vector3 target) {
    auto& camera = driver.Spawn<eng::Camera>("Camera", eye);
    // The camera looks along target - eye, so the two points have to differ.
    camera.transform().SetRotation(eng::LookRotation(target - eye));
    return camera;
}

// Keeps the drawing order among the quads, which the tests rely on, but loses how they interleave
// with texts. get_if gives null for the other kinds of item, and those are skipped.
std::vector<DrawList::Quad> Quads(const DrawList& list) {
    std::vector<DrawList::Quad> quads;
    for (const auto& item : list.overlay)
        if (auto* quad = std::get_if<DrawList::Quad>(&item)) quads.push_back(*quad);
    return quads;
}

std::vector<DrawList::Text> Texts(const DrawList& list) {
    std::vector<DrawList::Text> texts;
    for (const auto& item : list.overlay)
        if (auto* text = std::get_if<DrawList::Text>(&item)) texts.push_back(*text);
    return texts;
}

}  // namespace

TEST(Camera, ProjectsTheWorldOntoTheScreenAndBack) {
    struct Case {
        const char* name;
        bool orthographic;
        // An offset from the target and not a world position; the loop adds the target to it.
        Vector3 eye;
    } cases[] = {{"perspective, isometric", false, {-10, 14, -10}},
                 {"perspective, from the side", false, {0, 2, -8}},
                 {"orthographic, isometric", true, {-10, 14, -10}}};
    Driver driver;
    driver.SetScreenSize(1280, 720);
    for (const auto& c : cases) {
        // Away from the origin, so a projection that ignored the camera's position would not pass
        // by chance.
        Vector3 target(1, 0, 2);
        auto& camera = SpawnCamera(driver, c.eye + target, target);
        camera.orthographic = c.orthographic;

        Vector3 center = camera.WorldToScreenPoint(target);
        // The target lands in the middle of the screen, and z carries its distance from the eye.
        // For the offset (0, 2, -8) that is the square root of 68, about 8.25.
        ExpectNear(center, {640, 360, eng::Distance(c.eye + target, target)}, 1e-3f, c.name);
        // One unit along the camera's own axes. Screen x has to grow to the right and y upwards,
        // with no drift in y when moving sideways.
        Vector3 right = camera.WorldToScreenPoint(target + camera.transform().right());
        Vector3 up = camera.WorldToScreenPoint(target + camera.transform().up());
        EXPECT_GT(right.x, 640) << c.name;
        EXPECT_NEAR(right.y, 360, 1e-2f) << c.name;
        EXPECT_GT(up.y, 360) << c.name;
        // The round trip works because the projected point keeps its depth in z; x and y alone
        // would give a line of possible world points.
        for (Vector3 world : {Vector3(3, 0, -1), Vector3(-2, 1.5f, 4)})
            ExpectNear(camera.ScreenToWorldPoint(camera.WorldToScreenPoint(world)), world, 1e-3f, c.name);
        // All cases share one Driver. The old camera is destroyed and a frame is run before the
        // next case spawns its own.
        eng::Object::Destroy(camera.gameObject());
        driver.Step();
    }
}

// An untagged camera serves as long as there is no tagged one. Adding the tag later is enough to
// take over, although the other camera was there first.
TEST(Camera, MainPrefersTheCameraTaggedMainCamera) {
    Driver driver;
    auto& other = driver.Spawn<eng::Camera>("Other");
    EXPECT_EQ(eng::Camera::main(), &other);
    auto& tagged = driver.Spawn<eng::Camera>("Main");
    tagged.gameObject().SetTag("MainCamera");
    EXPECT_EQ(eng::Camera::main(), &tagged);
}

// Live() is asked right after each change with no frame in between, so it has to reflect the
// priorities and enabled states of that moment.
TEST(VirtualCamera, TheHighestPriorityIsLiveAndTiesGoToTheLastEnabled) {
    Driver driver;
    auto& vcam = driver.Spawn<eng::VirtualCamera>("Vcam");
    auto& girl = driver.Spawn<eng::VirtualCamera>("GirlCam");
    vcam.priority = 10;
    girl.priority = 0;
    EXPECT_EQ(eng::VirtualCamera::Live(), &vcam);
    girl.priority = 15;
    EXPECT_EQ(eng::VirtualCamera::Live(), &girl);
    girl.priority = 10;  // a tie: the one enabled last wins
    EXPECT_EQ(eng::VirtualCamera::Live(), &girl);
    // Switching off and on again makes this camera the last one enabled, which turns the tie at
    // priority 10 in its favour. Deactivating its object afterwards takes it out of the contest
    // altogether.
    vcam.SetEnabled(false);
    vcam.SetEnabled(true);
    EXPECT_EQ(eng::VirtualCamera::Live(), &vcam);
    vcam.gameObject().SetActive(false);
    EXPECT_EQ(eng::VirtualCamera::Live(), &girl);
}

TEST(VirtualCamera, FollowsItsTargetAtTheOffsetAndFindsATaggedOneLater) {
    Driver driver;
    auto& vcam = driver.Spawn<eng::VirtualCamera>("Vcam");
    vcam.followOffset = {-10, 14, -10};
    vcam.followTag = "Player";
    // A frame passes while nothing carries the tag. The camera has to cope with that and look
    // again later instead of giving up after one failed search.
    driver.Step();
    auto& player = driver.Spawn("Player", {3, 0, 4});
    player.SetTag("Player");
    driver.Step();
    // The player's position plus the offset: (3, 0, 4) + (-10, 14, -10) = (-7, 14, -6).
    ExpectNear(vcam.transform().position(), {-7, 14, -6}, 1e-4f, "found by tag");
    player.transform().SetPosition({5, 0, 5});
    driver.Step();
    ExpectNear(vcam.transform().position(), {-5, 14, -5}, 1e-4f, "after the player moved");
}

TEST(CameraBrain, TakesTheFirstLiveCameraAtOnceAndBlendsToTheNext) {
    Driver driver;
    auto& camera = driver.Spawn<eng::Camera>("Camera");
    auto& brain = camera.gameObject().AddComponent<eng::CameraBrain>();
    brain.blendTime = 1;
    auto& home = driver.Spawn<eng::VirtualCamera>("Home", {0, 10, 0});
    auto& away = driver.Spawn<eng::VirtualCamera>("Away", {20, 10, 0});
    home.priority = 11;
    away.priority = 10;
    // The first live camera is taken over within a single frame even though blendTime is 1; there
    // is nothing to blend from yet.
    driver.Step();
    ExpectNear(camera.transform().position(), {0, 10, 0}, 1e-4f, "first live camera");

    away.priority = 12;
    eng::Time::timeScale = 0;  // the blend runs on real time
    // Half of the one-second blend, so x is about halfway between 0 and 20. The next advance
    // brings the total to 1.1 seconds, past the end, and the camera has to rest exactly on its
    // goal.
    driver.Advance(0.5f);
    EXPECT_TRUE(brain.isBlending());
    EXPECT_NEAR(camera.transform().position().x, 10, 0.5f);
    driver.Advance(0.6f);
    EXPECT_FALSE(brain.isBlending());
    ExpectNear(camera.transform().position(), {20, 10, 0}, 1e-4f, "after the blend");
    EXPECT_EQ(brain.liveCamera(), &away);
}

// Goes through the sources of the view one by one. With no camera there is a fixed default, and a
// lone virtual camera is used directly, also beside a camera that has no brain. Once a brain is
// attached, the camera's own transform counts.
TEST(SceneRenderer, TheViewIsTheCameraOrTheLiveVirtualCameraOrADefault) {
    Driver driver;
    ExpectNear(eng::SceneRenderer::LiveView().position, {-10, 14, -10}, 1e-4f, "no camera at all");

    auto& vcam = driver.Spawn<eng::VirtualCamera>("Vcam", {5, 6, 7});
    ExpectNear(eng::SceneRenderer::LiveView().position, {5, 6, 7}, 1e-4f, "only a virtual camera");

    auto& camera = driver.Spawn<eng::Camera>("Camera", {1, 2, 3});
    ExpectNear(eng::SceneRenderer::LiveView().position, {5, 6, 7}, 1e-4f, "a camera with no brain");

    camera.gameObject().AddComponent<eng::CameraBrain>();
    vcam.transform().SetPosition({8, 8, 8});
    // The virtual camera is already at (8, 8, 8), but the brain moves the real camera during a
    // frame. Until one has run, the view stays at the camera's old position.
    ExpectNear(eng::SceneRenderer::LiveView().position, {1, 2, 3}, 1e-4f, "before the brain moved it");
    driver.Step();
    ExpectNear(eng::SceneRenderer::LiveView().position, {8, 8, 8}, 1e-4f, "after the brain moved it");
}

TEST(ParticleSystem, EmitsAtItsRateStopsAfterItsDurationAndLetsParticlesLiveOut) {
    Driver driver;
    // Set inside the lambda and used after Build returns, since the system has to be reachable for
    // the rest of the test.
    eng::ParticleSystem* system = nullptr;
    driver.Build([&] {
        system = &driver.Spawn<eng::ParticleSystem>("Sparks", {0, 1, 0});
        system->loop = false;
        system->duration = 1;
        system->emissionRate = 30;
        system->startLifetime = 2;
        system->gravityModifier = 1;
    });
    EXPECT_TRUE(system->isPlaying());
    driver.Advance(0.5f);
    // 30 per second for half a second gives 15. The tolerance of 1 leaves room for how emission
    // falls on frame boundaries.
    EXPECT_NEAR(static_cast<int>(system->particles().size()), 15, 1);
    driver.Advance(1);
    EXPECT_FALSE(system->isPlaying());
    // At 1.5 seconds emission has been over for half a second, so the total stays at 30 x 1. The
    // oldest particle is 1.5 seconds old and its lifetime is 2, so none has gone yet.
    EXPECT_NEAR(static_cast<int>(system->particles().size()), 30, 1);
    driver.Advance(1.6f);
    // The last particles appear at about 1 second and end at about 3; the clock is now at 3.1.
    EXPECT_TRUE(system->particles().empty()) << "every particle outlived its lifetime";

    // Long enough for the particles to survive the two-second fall below. Emit still works
    // although the system has stopped playing, and maxParticles cuts the 8 requested down to 5.
    system->startLifetime = 10;
    system->maxParticles = 5;
    system->Emit(8);
    EXPECT_EQ(system->particles().size(), 5u);
    float height = system->particles().front().position.y;
    driver.Advance(2);
    EXPECT_LT(system->particles().front().position.y, height) << "gravity pulls them down";
    system->Stop();
    system->Clear();
    // The particles had about 8 of their 10 seconds left, so the list is not empty merely through
    // age.
    EXPECT_TRUE(system->particles().empty());
}

TEST(FloatingText, RisesFadesAndRemovesItsObjectAfterItsLifetime) {
    Driver driver;
    auto& player = driver.Spawn("Player", {2, 0, 0});
    // Shown 2 above the player, and that offset is kept when the player moves. After half a second
    // at a rise speed of 1 the height is 2 + 0.5, above the player's new x of 4.
    eng::FloatingText& text = eng::FloatingText::Show("+5", {2, 2, 0}, &player);
    text.lifetime = 1.5f;
    text.riseSpeed = 1;
    // A Ref turns false once its object is gone, which is what the check after the lifetime needs.
    // The plain reference `text` must not be used from that point on.
    eng::Ref<eng::GameObject> object = text.gameObject();
    driver.Advance(0.5f);
    player.transform().SetPosition({4, 0, 0});
    ExpectNear(text.WorldPosition(), {4, 2.5f, 0}, 0.05f, "follows and rises");
    // Still fully opaque a third of the way through; the fade is under way by 1.25 of the 1.5
    // seconds.
    EXPECT_FLOAT_EQ(text.alpha(), 1);
    driver.Advance(0.75f);
    EXPECT_GT(text.alpha(), 0);
    EXPECT_LT(text.alpha(), 1);
    driver.Advance(0.3f);
    EXPECT_FALSE(object) << "gone after its lifetime";

    eng::FloatingText& count = eng::FloatingText::Show("3/10", {0, 3, 0});
    // A lifetime of 0 means the text neither expires nor rises, so after 5 seconds it is still
    // alive at its starting height.
    count.lifetime = 0;
    driver.Advance(5);
    EXPECT_TRUE(count.IsAlive());
    ExpectNear(count.WorldPosition(), {0, 3, 0}, 1e-4f, "a text with no lifetime stays put");
}

TEST(SceneRenderer, CollectsMeshesLinesAndParticlesAndDrawsUnknownMeshesAsBoxesLoggedOnce) {
    Driver driver;
    auto& rock = driver.Spawn<eng::MeshRenderer>("Rock", {1, 0, 2});
    rock.mesh = "sphere";
    rock.color = {0.5f, 0.5f, 0.5f, 1};
    rock.transform().SetLocalScale({2, 2, 2});
    driver.Spawn<eng::MeshRenderer>("Hidden").visible = false;
    auto& odd = driver.Spawn<eng::MeshRenderer>("Odd");
    odd.mesh = "teapot";
    odd.emissive = true;
    driver.Spawn<eng::MeshRenderer>("Odd too").mesh = "teapot";
    auto& line = driver.Spawn<eng::LineRenderer>("Range", {10, 0, 0});
    line.useWorldSpace = false;
    line.positions = {{0, 0.1f, 0}, {1, 0.1f, 0}};
    // One point makes no segment, so this renderer adds nothing and the list holds a single line.
    driver.Spawn<eng::LineRenderer>("Single point").positions = {{0, 0, 0}};

    DrawList list = eng::SceneRenderer::Collect();
    // A second pass over the same scene. Two objects with the unknown mesh and two passes give
    // four chances to log, and one line is expected.
    eng::SceneRenderer::Collect();
    ASSERT_EQ(list.meshes.size(), 3u);
    // Looked up by shape, so the test doesn't depend on the order in which meshes are collected.
    auto sphere = std::ranges::find(list.meshes, eng::MeshShape::Sphere, &DrawList::Mesh::shape);
    ASSERT_NE(sphere, list.meshes.end());
    // Column 3 of the matrix holds the translation, and the first diagonal element is the x scale,
    // here 2.
    ExpectNear(Vector3(sphere->model[3]), {1, 0, 2}, 1e-5f, "model translation");
    EXPECT_FLOAT_EQ(sphere->model[0][0], 2);
    EXPECT_EQ(std::ranges::count(list.meshes, eng::MeshShape::Box, &DrawList::Mesh::shape), 2);
    EXPECT_EQ(std::ranges::count(list.meshes, true, &DrawList::Mesh::emissive), 1) << "glows as it is";
    EXPECT_EQ(
        std::ranges::count_if(
            driver.log(), [](const eng::LogLine& l) { return l.text.find("teapot") != std::string::npos; }),
        1);
    ASSERT_EQ(list.lines.size(), 1u);
    // The local point (1, 0.1, 0) moved by the object's position (10, 0, 0).
    ExpectNear(list.lines[0].points[1], {11, 0.1f, 0}, 1e-5f, "a local-space line in the world");
}

TEST(SceneRenderer, WorldTextsAndBarsAreProjectedFarthestFirstAndSkippedBehindTheCamera) {
    Driver driver;
    driver.SetScreenSize(1280, 720);
    // Looks along +z from z = -10, so Near is 10 away, the bar 15 and Far 30, while Behind lies at
    // the camera's back. Near is spawned before Far, so the expected order can't come from
    // creation order.
    SpawnCamera(driver, {0, 0, -10}, {0, 0, 0});
    driver.Spawn<eng::WorldLabel>("Near", {0, 0, 0}).text = "<b>near</b>";
    driver.Spawn<eng::WorldLabel>("Far", {0, 0, 20}).text = "far";
    driver.Spawn<eng::WorldLabel>("Behind", {0, 0, -20}).text = "behind";
    auto& bar = driver.Spawn<eng::HealthBar>("Enemy", {0, 0, 5});
    // Without an offset the bar is projected from the object's own position.
    bar.offset = Vector3(0);
    bar.Set(25, 0, 100, true);
    driver.Spawn<eng::HealthBar>("Hidden bar").shown = false;

    DrawList list = eng::SceneRenderer::Collect();
    auto texts = Texts(list);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "far");
    EXPECT_EQ(texts[1].text, "near");
    EXPECT_NEAR(texts[1].min.x, 640, 1e-2f);
    EXPECT_NEAR(texts[1].min.y, 360, 1e-2f);
    auto quads = Quads(list);
    ASSERT_EQ(quads.size(), 2u) << "the bar's back and fill";
    // The back comes first and the fill on top of it. 25 on a scale of 0 to 100 fills a quarter of
    // the width, starting at the same left edge.
    float back = quads[0].max.x - quads[0].min.x, fill = quads[1].max.x - quads[1].min.x;
    EXPECT_GT(back, 10);
    EXPECT_NEAR(fill, back * 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(quads[1].min.x, quads[0].min.x);
}

TEST(SceneRenderer, DrawsCanvasesInSortingOrderParentsFirstWithTheirGroupsAlpha) {
    Driver driver;
    driver.SetScreenSize(1280, 720);
    auto widget = [&](const char* name, eng::Transform* parent, Vector2 size,
                      eng::Color color) -> eng::GameObject& {
        auto& object = eng::GameObject::Create(name, parent);
        auto& rect = object.AddComponent<eng::RectTransform>();
        rect.sizeDelta = size;
        object.AddComponent<eng::Image>().color = color;
        return object;
    };
    // Spawned before the other canvas but with a higher sorting order, so its quad has to come
    // last.
    auto& top = driver.Spawn("Top");
    top.AddComponent<eng::Canvas>().sortingOrder = 5;
    widget("Overlay", &top.transform(), {100, 100}, {1, 0, 0, 1});
    auto& hud = driver.Spawn("Hud");
    hud.AddComponent<eng::Canvas>();
    auto& panel = widget("Panel", &hud.transform(), {400, 200}, {0, 0, 1, 1});
    panel.AddComponent<eng::CanvasGroup>().alpha = 0.5f;
    auto& bar = widget("Bar", &panel.transform(), {200, 20}, {0, 1, 0, 1});
    // The bar is 200 wide and centred at x = 640, so it starts at 540. A quarter of it is 50
    // pixels, which ends the quad at 590.
    bar.GetComponent<eng::Image>()->fillAmount = 0.25f;
    auto& label = eng::GameObject::Create("Label", &panel.transform());
    label.AddComponent<eng::Text>().text = "<color=#ffcc00>Level</color> 3";
    widget("Closed", &panel.transform(), {50, 50}, {1, 1, 1, 1}).SetActive(false);
    auto& faded = widget("Faded", &hud.transform(), {50, 50}, {1, 1, 1, 1});
    faded.AddComponent<eng::CanvasGroup>().alpha = 0;
    auto& shrunk = widget("Shrunk", &hud.transform(), {50, 50}, {1, 1, 1, 1});
    // A zero scale on one axis leaves no area. The object is dropped together with its child, just
    // as the inactive and fully transparent widgets are, which leaves three quads.
    shrunk.transform().SetLocalScale({1, 0, 1});
    widget("InShrunk", &shrunk.transform(), {20, 20}, {1, 1, 1, 1});

    DrawList list = eng::SceneRenderer::Collect();
    auto quads = Quads(list);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, (eng::Color{0, 0, 1, 0.5f})) << "the panel, under its group's alpha";
    EXPECT_EQ(quads[1].color, (eng::Color{0, 1, 0, 0.5f})) << "its child after it";
    EXPECT_FLOAT_EQ(quads[1].min.x, 540);
    EXPECT_FLOAT_EQ(quads[1].max.x, 590) << "a quarter of its 200 pixels";
    EXPECT_EQ(quads[2].color, (eng::Color{1, 0, 0, 1})) << "the higher sorting order on top";
    auto texts = Texts(list);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Level 3");
    // The group on the panel fades its texts as well as its images.
    EXPECT_FLOAT_EQ(texts[0].color.a, 0.5f);
}

TEST(SceneRenderer, DrawsInterfaceParticlesAsRoundQuadsUnderTheirGroupsAlpha) {
    Driver driver;
    auto& canvas = driver.Spawn("Canvas");
    canvas.AddComponent<eng::Canvas>();
    canvas.AddComponent<eng::CanvasGroup>().alpha = 0.5f;
    auto& burst = eng::GameObject::Create("Burst", &canvas.transform());
    auto& emitter = burst.AddComponent<eng::UIParticleEmitter>();
    // The first two values come out as the quad's width and height, so a particle need not be
    // square.
    emitter.startSize = {40, 20, 40};
    emitter.Emit(3);

    // Collected right after Emit with no frame in between, while the particles still have their
    // starting size.
    auto quads = Quads(eng::SceneRenderer::Collect());
    ASSERT_EQ(quads.size(), 3u);
    for (const auto& quad : quads) {
        EXPECT_TRUE(quad.round);
        EXPECT_FLOAT_EQ(quad.max.x - quad.min.x, 40);
        EXPECT_FLOAT_EQ(quad.max.y - quad.min.y, 20);
        EXPECT_FLOAT_EQ(quad.color.a, 0.5f);
    }
}

TEST(SceneRenderer, AnImagesQuadNamesItsPictureAndThePartOfItItsFillKeeps) {
    Driver driver;
    driver.SetScreenSize(1280, 720);
    auto& canvas = driver.Spawn("Canvas");
    canvas.AddComponent<eng::Canvas>();
    using Fill = eng::Image::FillMethod;
    struct Case {
        const char* sprite;
        Fill method;
        float fill;
        // What the quad should name as its picture. "circle" and "round" are shapes and not
        // pictures: they set the round flag and leave the name empty.
        const char* picture;
        // A horizontal or vertical fill shortens the quad and the picture's range by the same
        // share, so the picture is cut and not squashed: 0.25 of 100 is 25 wide with uvMax.x at
        // 0.25. A radial fill keeps the full quad and passes its share on in radialFill.
        Vector2 uvMax;
        Vector2 size;
        float radialFill;
        bool round;
    } cases[] = {
        {"coin", Fill::Horizontal, 1, "coin", {1, 1}, {100, 50}, 1, false},
        {"coin", Fill::Horizontal, 0.25f, "coin", {0.25f, 1}, {25, 50}, 1, false},
        {"logo", Fill::Vertical, 0.5f, "logo", {1, 0.5f}, {100, 25}, 1, false},
        {"exp", Fill::Radial360, 0.75f, "exp", {1, 1}, {100, 50}, 0.75f, false},
        {"", Fill::Horizontal, 1, "", {1, 1}, {100, 50}, 1, false},
        {"circle", Fill::Horizontal, 1, "", {1, 1}, {100, 50}, 1, true},
        {"round", Fill::Horizontal, 1, "", {1, 1}, {100, 50}, 1, true},
    };
    for (const Case& c : cases) {
        auto& object = eng::GameObject::Create("Image", &canvas.transform());
        object.AddComponent<eng::RectTransform>().sizeDelta = {100, 50};
        auto& image = object.AddComponent<eng::Image>();
        image.sprite = c.sprite;
        image.fillMethod = c.method;
        image.fillAmount = c.fill;
        auto quads = Quads(eng::SceneRenderer::Collect());
        ASSERT_EQ(quads.size(), 1u);
        const auto& quad = quads[0];
        std::string what = std::string("'") + c.sprite + "' filled " + std::to_string(c.fill);
        EXPECT_EQ(quad.sprite, c.picture) << what;
        EXPECT_EQ(quad.uvMax, c.uvMax) << what;
        EXPECT_EQ(quad.max - quad.min, c.size) << what;
        EXPECT_FLOAT_EQ(quad.radialFill, c.radialFill) << what;
        EXPECT_EQ(quad.round, c.round) << what;
        // The canvas is shared by all cases. The image is destroyed and a frame run so that the
        // next case again finds exactly one quad.
        eng::GameObject::Destroy(object);
        driver.Step();
    }

    auto& burst = eng::GameObject::Create("Burst", &canvas.transform());
    auto& emitter = burst.AddComponent<eng::UIParticleEmitter>();
    emitter.sprite = "gem";
    emitter.Emit(2);
    auto quads = Quads(eng::SceneRenderer::Collect());
    ASSERT_EQ(quads.size(), 2u);
    for (const auto& quad : quads)
        EXPECT_EQ(quad.sprite, "gem") << "each particle shows the emitter's picture";
}

TEST(RichText, PlainDropsMarkupTagsOnly) {
    // Angle brackets alone don't make a tag: a comparison such as "3 < 5 > 2" and an unrecognised
    // name in brackets both stay as they are. Known tags are removed with their values, and the
    // text between them is kept.
    struct Case {
        const char* rich;
        const char* plain;
    } cases[] = {{"<b>Bag</b> is full!", "Bag is full!"},
                 {"<color=#FF0000>-12</color>", "-12"},
                 {"<size=40>LEVEL UP!</size>", "LEVEL UP!"},
                 {"3 < 5 > 2", "3 < 5 > 2"},
                 {"<unknown>", "<unknown>"},
                 {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(eng::RichText::Plain(c.rich), c.plain) << c.rich;
}
