#include <gtest/gtest.h>
#include <stb_image.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/Renderer.h"
#include "app/Screenshot.h"
#include "app/Window.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "game/scenes/GameScenes.h"

using eng::DrawList;
using eng::Vector2;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Pixel {
    float r, g, b;
};

// An RGBA image read top row first, looked up in screen pixels from the bottom-left.
class Pixels {
public:
    Pixels(const uint8_t* data, int width, int height)
        : data_(data, data + width * height * 4), width_(width) {}
    Pixel At(Vector2 screen) const {
        int x = std::clamp(static_cast<int>(screen.x), 0, width_ - 1);
        int y = std::clamp(kHeight - 1 - static_cast<int>(screen.y), 0, kHeight - 1);
        const uint8_t* p =
            &data_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }

private:
    std::vector<uint8_t> data_;
    int width_;
};

bool Inside(const DrawList::Quad& quad, Vector2 p) {
    return p.x >= quad.min.x && p.x <= quad.max.x && p.y >= quad.min.y && p.y <= quad.max.y;
}

// A generous box around a text, whose exact glyphs the test does not know.
bool NearText(const DrawList::Text& text, Vector2 p) {
    float halfWidth = (text.max.x - text.min.x) * 0.5f + text.fontSize * static_cast<float>(text.text.size());
    float halfHeight = (text.max.y - text.min.y) * 0.5f + text.fontSize * 2;
    Vector2 center = (text.min + text.max) * 0.5f;
    return std::abs(p.x - center.x) <= halfWidth && std::abs(p.y - center.y) <= halfHeight;
}

// What the overlay's quads make of the world's pixel at p, blended in drawing order; nothing
// where a text, a pie slice or the corner of a round quad could be.
std::optional<Pixel> Composite(const DrawList& list, Pixel world, Vector2 p) {
    Pixel color = world;
    for (const auto& item : list.overlay) {
        if (const auto* text = std::get_if<DrawList::Text>(&item)) {
            if (NearText(*text, p)) return std::nullopt;
            continue;
        }
        const auto& quad = std::get<DrawList::Quad>(item);
        if (!Inside(quad, p)) continue;
        if (quad.radialFill < 1) return std::nullopt;
        float a = quad.color.a;
        color = {quad.color.r * a + color.r * (1 - a), quad.color.g * a + color.g * (1 - a),
                 quad.color.b * a + color.b * (1 - a)};
    }
    return color;
}

float Chroma(Pixel p, float channel) {
    float sum = p.r + p.g + p.b;
    return sum > 0 ? channel / sum : 0;
}

class OffscreenRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        GameScenes::RegisterAll();
    }

    void SetUp() override {
        std::string error;
        window_ = Window::Open({.width = kWidth, .height = kHeight, .visible = false, .vsync = false}, error);
        ASSERT_TRUE(window_) << "no offscreen OpenGL 3.3 core context on this machine: " << error;
        renderer_ = std::make_unique<Renderer>(*window_);
        ASSERT_TRUE(renderer_->valid(error)) << error;
        SDL_Point pixels = window_->drawableSize();
        ASSERT_EQ(pixels.x, kWidth);
        ASSERT_EQ(pixels.y, kHeight);
        driver_.SetScreenSize(kWidth, kHeight);
    }

    eng::testing::Driver driver_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace

TEST_F(OffscreenRender, ANewGameShowsTheFirstWorldsGroundAndEveryWidget) {
    driver_.LoadScene("_First");
    ASSERT_TRUE(
        driver_.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 20));
    driver_.Advance(1);  // the loading screen fades out

    DrawList full = eng::SceneRenderer::Collect();
    DrawList worldOnly = full;
    worldOnly.overlay.clear();
    renderer_->Render(worldOnly);
    Pixels world(Screenshot::ReadPixels(kWidth, kHeight).data(), kWidth, kHeight);
    renderer_->Render(full);
    std::string path = driver_.dataDir() + "/frame.png";
    std::string error;
    ASSERT_TRUE(Screenshot::SavePng(path, kWidth, kHeight, error)) << error;

    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> png(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                  stbi_image_free);
    ASSERT_TRUE(png) << "the screenshot is not a readable PNG";
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    Pixels frame(png.get(), width, height);

    // The ground lies where the camera projects it, in its own colour, shaded but not replaced: a
    // point between the player and the camera, just outside the camp's disc around the origin.
    eng::GameObject* ground = driver_.Find("Ground");
    ASSERT_TRUE(ground);
    eng::Color groundColor = ground->GetComponent<eng::MeshRenderer>()->color;
    eng::Camera* camera = eng::Camera::main();
    ASSERT_TRUE(camera);
    Vector2 onGround(camera->WorldToScreenPoint({-4, 0, -6}));
    Pixel seen = world.At(onGround);
    Pixel authored{groundColor.r, groundColor.g, groundColor.b};
    EXPECT_NEAR(Chroma(seen, seen.r), Chroma(authored, authored.r), 0.02f);
    EXPECT_NEAR(Chroma(seen, seen.g), Chroma(authored, authored.g), 0.02f);
    EXPECT_GT(seen.r + seen.g + seen.b, 0.3f) << "the ground is lit";
    Pixel sky = world.At({1, kHeight - 1});
    EXPECT_FALSE(std::abs(sky.g - seen.g) < 0.02f && std::abs(sky.b - seen.b) < 0.02f)
        << "the ground differs from the background";

    // So does the player's body, a little below its middle (the visor sits above it).
    eng::GameObject* player = eng::GameObject::FindWithTag("Player");
    ASSERT_TRUE(player);
    eng::Transform* body = player->transform().Find("Body");
    ASSERT_TRUE(body);
    eng::Color bodyColor = body->gameObject().GetComponent<eng::MeshRenderer>()->color;
    Pixel onBody = world.At(Vector2(camera->WorldToScreenPoint(body->position() - eng::Vector3(0, 0.3f, 0))));
    Pixel painted{bodyColor.r, bodyColor.g, bodyColor.b};
    EXPECT_NEAR(Chroma(onBody, onBody.b), Chroma(painted, painted.b), 0.03f);
    EXPECT_NEAR(Chroma(onBody, onBody.r), Chroma(painted, painted.r), 0.03f);

    // Every quad of the overlay shows, blended over the world, where the layout put it.
    int checked = 0;
    for (const auto& item : full.overlay) {
        const auto* quad = std::get_if<DrawList::Quad>(&item);
        if (!quad || quad->max.x - quad->min.x < 6 || quad->max.y - quad->min.y < 6) continue;
        Vector2 center = (quad->min + quad->max) * 0.5f;
        auto expected = Composite(full, world.At(center), center);
        if (!expected) continue;
        Pixel drawn = frame.At(center);
        EXPECT_NEAR(drawn.r, expected->r, 0.03f) << "quad at " << center.x << "," << center.y;
        EXPECT_NEAR(drawn.g, expected->g, 0.03f) << "quad at " << center.x << "," << center.y;
        EXPECT_NEAR(drawn.b, expected->b, 0.03f) << "quad at " << center.x << "," << center.y;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "the first world shows widgets (the joystick)";
}

TEST_F(OffscreenRender, ShapesAreLitBySunAndAmbientAndUnknownMeshesStillDraw) {
    auto& camera = driver_.Spawn<eng::Camera>("Camera", {0, 10, -10});
    camera.transform().SetRotation(eng::LookRotation({0, -10, 10}));
    camera.backgroundColor = eng::Color::Black();
    auto& shape = driver_.Spawn<eng::MeshRenderer>("Thing", {0, 0, 0});
    shape.mesh = "no such mesh";
    shape.color = {0.2f, 0.4f, 0.8f, 1};
    shape.transform().SetLocalScale({3, 3, 3});

    renderer_->Render(eng::SceneRenderer::Collect());
    Pixels frame(Screenshot::ReadPixels(kWidth, kHeight).data(), kWidth, kHeight);
    Pixel center = frame.At({kWidth / 2.0f, kHeight / 2.0f});
    EXPECT_GT(center.b, 0.2f) << "a box drawn for the unknown mesh";
    EXPECT_NEAR(Chroma(center, center.b), 0.8f / 1.4f, 0.02f);
    Pixel corner = frame.At({2, 2});
    EXPECT_LT(corner.r + corner.g + corner.b, 0.01f) << "the background around it";
}

TEST_F(OffscreenRender, AnEmissiveShapeShinesInItsOwnColourInTheDark) {
    auto& camera = driver_.Spawn<eng::Camera>("Camera", {0, 10, -10});
    camera.transform().SetRotation(eng::LookRotation({0, -10, 10}));
    camera.backgroundColor = eng::Color::Black();
    driver_.Spawn<eng::Light>("Sun").intensity = 0;
    eng::RenderSettings::ambientLight = eng::Color::Black();
    struct Case {
        float x;
        bool emissive;
        Pixel expected;
    } cases[] = {{-3, true, {0.9f, 0.8f, 0.3f}}, {3, false, {0, 0, 0}}};
    for (const auto& c : cases) {
        auto& shape = driver_.Spawn<eng::MeshRenderer>("Lamp", {c.x, 0, 0});
        shape.color = {0.9f, 0.8f, 0.3f, 1};
        shape.emissive = c.emissive;
        shape.transform().SetLocalScale({2, 2, 2});
    }

    renderer_->Render(eng::SceneRenderer::Collect());
    eng::RenderSettings::ambientLight = eng::Color::White();
    Pixels frame(Screenshot::ReadPixels(kWidth, kHeight).data(), kWidth, kHeight);
    const auto view = eng::SceneRenderer::LiveView();
    for (const auto& c : cases) {
        const eng::Vector3 at = view.WorldToScreenPoint({c.x, 0, 0}, {kWidth, kHeight});
        const Pixel seen = frame.At({at.x, at.y});
        EXPECT_NEAR(seen.r, c.expected.r, 0.02f) << "x " << c.x;
        EXPECT_NEAR(seen.g, c.expected.g, 0.02f) << "x " << c.x;
        EXPECT_NEAR(seen.b, c.expected.b, 0.02f) << "x " << c.x;
    }
}
