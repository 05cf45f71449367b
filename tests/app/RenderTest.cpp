/*
 * Draws game scenes and small hand-built ones into an invisible 1280x720 OpenGL window and
 * compares single pixels with the colours they should have. SceneRenderer::Collect turns the live
 * objects into a draw list, the renderer draws it, and Pixels holds what is read back, either
 * directly or through a saved PNG. Expected colours come from the objects' own materials, from
 * blending the overlay's quads by hand, or from the picture files themselves. The driver has to
 * advance before a frame is collected, and a frame has to be read before the next one is drawn
 * over it.
 */
#include <gtest/gtest.h>
#include <stb_image.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/PictureLoader.h"
#include "app/Renderer.h"
#include "app/Screenshot.h"
#include "app/Window.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/Driver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/config/MaterialSO.h"
#include "game/core/DATA.h"
#include "game/core/UICurrencyManager.h"
#include "game/home/RequestManager.h"
#include "game/meta/AchivementManager.h"
#include "game/meta/ShopManager.h"
#include "game/meta/TraderManager.h"
#include "game/scenes/GameScenes.h"

using eng::DrawList;
using eng::Vector2;

namespace {

// The one size shared by the window, the driver's screen and each readback; SetUp checks that the
// window really has it.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// Colour channels from 0 to 1; alpha is dropped when a frame is read.
struct Pixel {
    float r, g, b;
};

// An RGBA image read top row first, looked up in screen pixels from the bottom-left.
class Pixels {
public:
    // Copies the bytes, so the object stays usable after the buffer it was read from is gone.
    // Pixels::At flips rows by kHeight, so the image must be that tall.
    Pixels(const uint8_t* data, int width, int height)
        : data_(data, data + width * height * 4), width_(width) {}
    Pixel At(Vector2 screen) const {
        // Fractions are cut off and points off the screen land on the nearest edge pixel, so the
        // lookup cannot leave the buffer.
        int x = std::clamp(static_cast<int>(screen.x), 0, width_ - 1);
        // Screen y grows upwards while rows are stored downwards: y 0.5 becomes row 719, the last
        // one, and y 719.5 becomes row 0.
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
    // Allows one full font size per byte of text on either side: a box 100 wide with 5 letters at
    // size 20 reaches 50 + 100 = 150 from its centre.
    float halfWidth = (text.max.x - text.min.x) * 0.5f + text.fontSize * static_cast<float>(text.text.size());
    float halfHeight = (text.max.y - text.min.y) * 0.5f + text.fontSize * 2;
    Vector2 center = (text.min + text.max) * 0.5f;
    return std::abs(p.x - center.x) <= halfWidth && std::abs(p.y - center.y) <= halfHeight;
}

// What the overlay's quads make of the world's pixel at p, blended in drawing order; nothing
// where a text, a pie slice, a picture or the corner of a round quad could be.
std::optional<Pixel> Composite(const DrawList& list, Pixel world, Vector2 p) {
    Pixel color = world;
    for (const auto& item : list.overlay) {
        if (const auto* text = std::get_if<DrawList::Text>(&item)) {
            // Gives up on the whole point, even when quads drawn later would cover the text.
            if (NearText(*text, p)) return std::nullopt;
            continue;
        }
        // Anything that is not a text must be a quad here; std::get throws on another kind of
        // item.
        const auto& quad = std::get<DrawList::Quad>(item);
        if (!Inside(quad, p)) continue;
        // A partial pie or a picture has no single colour to blend, so the point cannot be
        // predicted.
        if (quad.radialFill < 1 || !quad.sprite.empty()) return std::nullopt;
        float a = quad.color.a;
        // Ordinary "over" blending, which depends on the order of the items: white at alpha 0.25
        // over a grey of 0.4 gives 0.25 + 0.4 * 0.75 = 0.55.
        color = {quad.color.r * a + color.r * (1 - a), quad.color.g * a + color.g * (1 - a),
                 quad.color.b * a + color.b * (1 - a)};
    }
    return color;
}

// A screen pixel of an image's rectangle where its picture is one opaque colour all around, so
// far that the texture's smoothing cannot blend another in: where it lies in the picture (0..1
// from the bottom-left), the pixel's centre and the picture's colour there.
struct Spot {
    Vector2 uv;
    Vector2 screen;
    Pixel color;
};

// Walks the screen pixels that lie wholly inside the rectangle, maps each centre to a texel and
// keeps those whose surroundings are even in colour. The result is empty for a picture without
// such an area, which callers have to check.
std::vector<Spot> FlatSpots(const PictureLoader::Pixels& picture, eng::Rect rect) {
    // Mipmapped sampling at n texels per pixel reads up to the next power of two texels away.
    const float texelsPerPixel = static_cast<float>(picture.width) / rect.size.x;
    // How many texels around the centre must match, with one to spare. A picture 256 wide shown
    // 100 wide has 2.56 texels per pixel, which rounds up to 4 and gives 5; one shown at its own
    // size or enlarged gives 2.
    const int reach =
        (texelsPerPixel <= 1 ? 1 : 1 << static_cast<int>(std::ceil(std::log2(texelsPerPixel)))) + 1;
    auto at = [&](int x, int y) { return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4]; };
    std::vector<Spot> spots;
    // Starts at the first whole pixel and stops before a partly covered one: edges at 10.3 and
    // 14.6 leave pixels 11, 12 and 13.
    for (float py = std::ceil(rect.min().y); py + 1 <= rect.max().y; ++py)
        for (float px = std::ceil(rect.min().x); px + 1 <= rect.max().x; ++px) {
            Vector2 screen(px + 0.5f, py + 0.5f);
            Vector2 uv = (screen - rect.min()) / rect.size;
            int x = static_cast<int>(uv.x * static_cast<float>(picture.width));
            // The picture's rows run from the top while uv starts at the bottom, hence the 1 -
            // uv.y.
            int y = static_cast<int>((1 - uv.y) * static_cast<float>(picture.height));
            // Keeps the whole neighbourhood inside the picture, so the lookups below stay within
            // its bytes; the last column allowed is width - reach - 1.
            if (x < reach || y < reach || x >= picture.width - reach || y >= picture.height - reach) continue;
            const uint8_t* center = at(x, y);
            // Only an opaque centre qualifies, as anything behind a see-through one would show in
            // the frame.
            bool flat = center[3] == 255;
            for (int dy = -reach; flat && dy <= reach; ++dy)
                for (int dx = -reach; flat && dx <= reach; ++dx) {
                    const uint8_t* near = at(x + dx, y + dy);
                    // Alpha is compared too, and a difference of 2 out of 255 still counts as
                    // flat. Once one texel differs, both loops end.
                    for (int c = 0; c < 4; ++c) flat = flat && std::abs(near[c] - center[c]) <= 2;
                }
            if (flat)
                spots.push_back({uv, screen, {center[0] / 255.0f, center[1] / 255.0f, center[2] / 255.0f}});
        }
    return spots;
}

// The tolerance of 0.05 is about 13 steps of 255, well above the 2 steps of variation that
// FlatSpots lets through.
void ExpectColor(Pixel seen, Pixel expected, const std::string& what) {
    EXPECT_NEAR(seen.r, expected.r, 0.05f) << what;
    EXPECT_NEAR(seen.g, expected.g, 0.05f) << what;
    EXPECT_NEAR(seen.b, expected.b, 0.05f) << what;
}

std::string Where(const Spot& spot) {
    return "at " + std::to_string(spot.uv.x) + "," + std::to_string(spot.uv.y);
}

// Checks that the frame shows `sprite`'s picture, untinted and opaque, on the image's rectangle:
// the picture's colour at every flat spot. Returns the spots checked.
std::vector<Spot> ExpectPicture(const Pixels& frame, const eng::Image& image, const std::string& sprite) {
    EXPECT_EQ(image.sprite, sprite);
    // Decodes the file anew with a loader of its own, so the expected colours do not come from the
    // renderer under test.
    PictureLoader::Pixels picture = PictureLoader().Load(sprite);
    // Without this a missing picture would leave the placeholder as the expectation.
    EXPECT_FALSE(picture.placeholder) << sprite;
    std::vector<Spot> spots = FlatSpots(picture, eng::RectTransform::ScreenRectOf(image.gameObject()));
    // With no spots the loop below would compare nothing and pass.
    EXPECT_FALSE(spots.empty()) << sprite << " has no area of one colour";
    for (const Spot& spot : spots) ExpectColor(frame.At(spot.screen), spot.color, sprite + " " + Where(spot));
    return spots;
}

bool NearWhite(Pixel p) {
    return p.r > 0.9f && p.g > 0.9f && p.b > 0.9f;
}

// The share of one channel in the whole colour. Light that scales all channels alike cancels out:
// blue in (0.2, 0.4, 0.8) is 0.8 / 1.4, about 0.57, and stays so at half the brightness. Black
// gives 0 instead of dividing by zero.
float Chroma(Pixel p, float channel) {
    float sum = p.r + p.g + p.b;
    return sum > 0 ? channel / sum : 0;
}

// Gives each test its own driver, window and renderer, all agreeing on one screen size.
class OffscreenRender : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // SDL picks its drivers when it starts up, so both variables must be set before the first
        // window opens. The final 1 replaces values already in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        GameScenes::RegisterAll();
    }

    void SetUp() override {
        std::string error;
        window_ = Window::Open({.width = kWidth, .height = kHeight, .visible = false, .vsync = false}, error);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // window and renderer.
        ASSERT_TRUE(window_) << "no offscreen OpenGL 3.3 core context on this machine: " << error;
        renderer_ = std::make_unique<Renderer>(*window_);
        ASSERT_TRUE(renderer_->valid(error)) << error;
        SDL_Point pixels = window_->drawableSize();
        ASSERT_EQ(pixels.x, kWidth);
        ASSERT_EQ(pixels.y, kHeight);
        // Layout and camera projection must use the same pixels that are read back, or the sampled
        // points would miss their objects.
        driver_.SetScreenSize(kWidth, kHeight);
    }

    eng::testing::Driver driver_;
    std::unique_ptr<Window> window_;
    // Declared after the window it is built on, so it is destroyed first.
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace

TEST_F(OffscreenRender, ANewGameShowsTheFirstWorldsGroundAndEveryWidget) {
    driver_.LoadScene("_First");
    ASSERT_TRUE(
        driver_.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 20));
    driver_.Advance(1);  // the loading screen fades out

    DrawList full = eng::SceneRenderer::Collect();
    // Both frames are drawn from one collected list, so they differ only by the overlay, and the
    // world-only frame supplies the colours beneath the widgets.
    DrawList worldOnly = full;
    worldOnly.overlay.clear();
    renderer_->Render(worldOnly);
    // Has to be read here, before the full frame is drawn.
    Pixels world(Screenshot::ReadPixels(kWidth, kHeight).data(), kWidth, kHeight);
    renderer_->Render(full);
    std::string path = driver_.dataDir() + "/frame.png";
    std::string error;
    // The full frame takes the way through a PNG file and back, so the pixel checks below also
    // cover what SavePng writes, including its row order.
    ASSERT_TRUE(Screenshot::SavePng(path, kWidth, kHeight, error)) << error;

    int width = 0, height = 0, channels = 0;
    // Asks stb for four channels whatever the file holds, as Pixels expects. The deleter frees the
    // image even when an assertion leaves the test early.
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
    // Two shares are enough, since the three add up to one. They say nothing about brightness,
    // which is checked separately below.
    EXPECT_NEAR(Chroma(seen, seen.r), Chroma(authored, authored.r), 0.02f);
    EXPECT_NEAR(Chroma(seen, seen.g), Chroma(authored, authored.g), 0.02f);
    EXPECT_GT(seen.r + seen.g + seen.b, 0.3f) << "the ground is lit";
    // The ground reaches past the screen's edges, so the background is the one the frame is cleared to.
    const eng::Color sky = full.background;
    // Fails only when green and blue are both within 0.02 of the background's.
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
        // Passes over texts and quads under 6 pixels in either direction, and samples the others
        // at their centre, away from their edges.
        if (!quad || quad->max.x - quad->min.x < 6 || quad->max.y - quad->min.y < 6) continue;
        Vector2 center = (quad->min + quad->max) * 0.5f;
        // Blends the whole overlay at this point and not just this quad, because others may lie
        // above or below it.
        auto expected = Composite(full, world.At(center), center);
        if (!expected) continue;
        Pixel drawn = frame.At(center);
        EXPECT_NEAR(drawn.r, expected->r, 0.03f) << "quad at " << center.x << "," << center.y;
        EXPECT_NEAR(drawn.g, expected->g, 0.03f) << "quad at " << center.x << "," << center.y;
        EXPECT_NEAR(drawn.b, expected->b, 0.03f) << "quad at " << center.x << "," << center.y;
        ++checked;
    }
    // Guards against a run in which each quad was skipped and nothing was compared.
    EXPECT_GT(checked, 0) << "the first world shows widgets (the joystick)";
}

TEST_F(OffscreenRender, ShapesAreLitBySunAndAmbientAndUnknownMeshesStillDraw) {
    auto& camera = driver_.Spawn<eng::Camera>("Camera", {0, 10, -10});
    // Looks from (0, 10, -10) along (0, -10, 10), straight at the origin, so the shape there
    // covers the middle of the screen.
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
    // Blue's share of the authored colour is 0.8 / (0.2 + 0.4 + 0.8); shading may darken the box
    // but must not shift its hue.
    EXPECT_NEAR(Chroma(center, center.b), 0.8f / 1.4f, 0.02f);
    Pixel corner = frame.At({2, 2});
    EXPECT_LT(corner.r + corner.g + corner.b, 0.01f) << "the background around it";
}

TEST_F(OffscreenRender, TheFirstWorldsRequestCardsAndCountersShowTheirPictures) {
    driver_.LoadScene("_First");
    ASSERT_TRUE(
        driver_.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 20));
    // A new game, before its tutorial dims the screen for its welcome.
    DATA::d->playerData.tutorialFinish = true;
    // Cards still sliding would not be at rest when the picture is taken.
    driver_.Advance(2);  // the loading screen fades out and the cards slide in

    renderer_->Render(eng::SceneRenderer::Collect());
    std::string path = driver_.dataDir() + "/frame.png";
    std::string error;
    ASSERT_TRUE(Screenshot::SavePng(path, kWidth, kHeight, error)) << error;
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<stbi_uc, void (*)(void*)> png(stbi_load(path.c_str(), &width, &height, &channels, 4),
                                                  stbi_image_free);
    ASSERT_TRUE(png) << "the screenshot is not a readable PNG";
    Pixels frame(png.get(), width, height);

    // The first card's item shows its product's picture, not a plain white square.
    ASSERT_TRUE(RequestManager::instance && RequestManager::instance->contentRequest);
    const auto& cards = RequestManager::instance->contentRequest->transform().children();
    ASSERT_FALSE(cards.empty());
    eng::Transform* row = cards.front()->Find("Parent/GroupStorageRequired");
    ASSERT_TRUE(row && !row->children().empty());
    eng::GameObject& item = row->children().front()->gameObject();
    eng::Transform* itemImage = item.transform().Find("Image");
    ASSERT_TRUE(itemImage);
    // The item's object carries the name of its product's asset, which leads to the icon it should
    // show.
    auto product = eng::Resources::Load<MaterialSO>("HasilOlah/" + item.name());
    ASSERT_TRUE(product) << item.name();
    auto spots = ExpectPicture(frame, *itemImage->gameObject().GetComponent<eng::Image>(), product->icon);
    // A plain white square would match a white picture just as well, so at least one compared spot
    // must have another colour.
    EXPECT_TRUE(std::ranges::any_of(spots, [](const Spot& spot) { return !NearWhite(spot.color); }))
        << product->icon << " is more than white";

    // The coin and gem counters each show their own picture, and the two differ.
    ASSERT_TRUE(UICurrencyManager::Instance);
    auto coinSpots = ExpectPicture(frame, *UICurrencyManager::Instance->iconCoin, "coin");
    auto gemSpots = ExpectPicture(frame, *UICurrencyManager::Instance->iconGem, "gem");
    EXPECT_NE(PictureLoader().Load("coin").rgba, PictureLoader().Load("gem").rgba);
    // ExpectPicture reports an empty result without ending the test, so this must come before
    // front() is used.
    ASSERT_FALSE(coinSpots.empty() || gemSpots.empty());
    Pixel coin = coinSpots.front().color, gem = gemSpots.front().color;
    // The three channel differences are added up, so the total can reach 3; 0.5 asks for clearly
    // different colours.
    EXPECT_GT(std::abs(coin.r - gem.r) + std::abs(coin.g - gem.g) + std::abs(coin.b - gem.b), 0.5f);
}

TEST_F(OffscreenRender, AnImageIsItsPictureTintedCutByItsFillAndFadedAndAMissingOneIsAChecker) {
    auto& camera = driver_.Spawn<eng::Camera>("Camera", {0, 10, -10});
    camera.backgroundColor = eng::Color::Black();
    auto& canvas = driver_.Spawn("Canvas");
    canvas.AddComponent<eng::Canvas>();
    // Adds a square image, 128 units wide, to the canvas. The positions used below are 200 units
    // apart, which leaves 72 between neighbours, so none blends into another.
    auto image = [&](const char* name, Vector2 position, std::string sprite) -> eng::Image& {
        auto& object = eng::GameObject::Create(name, &canvas.transform());
        auto& rect = object.AddComponent<eng::RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = Vector2(128);
        auto& picture = object.AddComponent<eng::Image>();
        picture.sprite = std::move(sprite);
        return picture;
    };
    eng::Image& whole = image("Whole", {-400, 0}, "gem");
    eng::Image& tinted = image("Tinted", {-200, 0}, "gem");
    tinted.color = {1, 0, 0, 0.5f};
    eng::Image& half = image("Half", {0, 0}, "gem");
    half.fillAmount = 0.5f;
    eng::Image& missing = image("Missing", {200, 0}, "no such picture");

    // Drawn twice so that the log check at the end proves a missing picture is reported once and
    // not once a frame. The pixels are those of the second frame.
    for (int frame = 0; frame < 2; ++frame) renderer_->Render(eng::SceneRenderer::Collect());
    Pixels frame(Screenshot::ReadPixels(kWidth, kHeight).data(), kWidth, kHeight);

    PictureLoader::Pixels gem = PictureLoader().Load("gem");
    auto spotsOf = [&](const eng::Image& on) {
        // All three gem images are judged against the same picture, each on its own rectangle.
        return FlatSpots(gem, eng::RectTransform::ScreenRectOf(on.gameObject()));
    };
    auto plain = spotsOf(whole);
    ASSERT_FALSE(plain.empty());
    for (const Spot& spot : plain) ExpectColor(frame.At(spot.screen), spot.color, "whole " + Where(spot));
    for (const Spot& spot : spotsOf(tinted))  // the red part at half alpha, over black
        ExpectColor(frame.At(spot.screen), {spot.color.r * 0.5f, 0, 0}, "tinted " + Where(spot));
    int kept = 0, cut = 0;
    for (const Spot& spot : spotsOf(half)) {
        // Spots between 0.48 and 0.52, a strip of about 5 of the 128 units, are left out because
        // the cut's edge runs through it.
        if (spot.uv.x < 0.48f) {
            ExpectColor(frame.At(spot.screen), spot.color, "the kept left half " + Where(spot));
            ++kept;
        } else if (spot.uv.x > 0.52f) {
            ExpectColor(frame.At(spot.screen), {0, 0, 0}, "the cut right half " + Where(spot));
            ++cut;
        }
    }
    // Both halves need spots of their own, or one of the two rules would go unchecked.
    EXPECT_GT(kept, 0);
    EXPECT_GT(cut, 0);

    // The checker's four by four squares, magenta and black, and one log line for the name.
    eng::Rect checker = eng::RectTransform::ScreenRectOf(missing.gameObject());
    for (int i = 0; i < 4; ++i) {
        // Samples the centres of the top row's squares: x at 0.125, 0.375, 0.625 and 0.875 of the
        // width, y at 0.875 of the height.
        Pixel square = frame.At(checker.min() +
                                Vector2((static_cast<float>(i) + 0.5f) / 4, 1 - 0.5f / 4) * checker.size);
        // The row starts with magenta, as the placeholder's first pixel does.
        float magenta = i % 2 == 0 ? 1 : 0;
        ExpectColor(square, {magenta, 0, magenta}, "square " + std::to_string(i));
    }
    EXPECT_EQ(std::ranges::count_if(driver_.log(),
                                    [](const eng::LogLine& line) {
                                        return line.text.find("'no such picture'") != std::string::npos;
                                    }),
              1);
}

TEST_F(OffscreenRender, AnEmissiveShapeShinesInItsOwnColourInTheDark) {
    auto& camera = driver_.Spawn<eng::Camera>("Camera", {0, 10, -10});
    camera.transform().SetRotation(eng::LookRotation({0, -10, 10}));
    camera.backgroundColor = eng::Color::Black();
    // With the sun at zero and the ambient light black, nothing but emission can colour a shape.
    driver_.Spawn<eng::Light>("Sun").intensity = 0;
    eng::RenderSettings::ambientLight = eng::Color::Black();
    // Two shapes of the same paint left and right of the centre: the emissive one must show it
    // unshaded, the other must stay black.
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
    // The ambient light is a static setting that outlives this test's objects, so it goes back to
    // white as soon as the frame is drawn.
    eng::RenderSettings::ambientLight = eng::Color::White();
    Pixels frame(Screenshot::ReadPixels(kWidth, kHeight).data(), kWidth, kHeight);
    const auto view = eng::SceneRenderer::LiveView();
    for (const auto& c : cases) {
        // Projects each shape's centre through the view that was just drawn, so the sample follows
        // the camera instead of relying on fixed pixels.
        const eng::Vector3 at = view.WorldToScreenPoint({c.x, 0, 0}, {kWidth, kHeight});
        const Pixel seen = frame.At({at.x, at.y});
        EXPECT_NEAR(seen.r, c.expected.r, 0.02f) << "x " << c.x;
        EXPECT_NEAR(seen.g, c.expected.g, 0.02f) << "x " << c.x;
        EXPECT_NEAR(seen.b, c.expected.b, 0.02f) << "x " << c.x;
    }
}

// The talent shop, the quest button, the achievements panel and the trader draw their pictures.
TEST_F(OffscreenRender, TheMetaPanelsShowTheirPictures) {
    // Draws the current state, saves it under the given name and returns the pixels read from the
    // window, not from the file. It does not advance the game, so panels must have been opened and
    // given time beforehand.
    auto frame = [&](const char* name) {
        renderer_->Render(eng::SceneRenderer::Collect());
        const std::string path = driver_.dataDir() + "/" + name + ".png";
        std::string error;
        EXPECT_TRUE(Screenshot::SavePng(path, kWidth, kHeight, error)) << error;
        return Pixels(Screenshot::ReadPixels(kWidth, kHeight).data(), kWidth, kHeight);
    };
    auto image = [&](const char* path) -> const eng::Image& {
        eng::GameObject* object = driver_.Find(path);
        EXPECT_TRUE(object) << path;
        return *object->GetComponent<eng::Image>();
    };
    driver_.LoadScene("_First");
    ASSERT_TRUE(
        driver_.StepUntil([] { return eng::SceneManager::GetActiveScene().name() == "Gameplay 1"; }, 20));
    // A new game past its tutorials: no welcome dims the world, no home tutorial screen covers the home.
    DATA::d->playerData.tutorialFinish = true;
    DATA::d->playerData.tutorialStage = 13;
    driver_.Advance(2);
    ExpectPicture(frame("quest"), image("Canvas/HUD/QuestButton/BGIcon/Icon"), "Quest Gather");

    auto* shop = eng::FindObjectOfType<ShopManager>();
    ASSERT_TRUE(shop);
    // Set before the shop is initialised and opened, and the row is fetched only after that.
    DATA::d->FindMyShop("Health")->CurrentLevel = 1;  // unlocked: no lock over its icon
    shop->Init();
    shop->OpenShop(true);
    driver_.Advance(0.5f);
    eng::Transform& card = shop->content->transform().GetChild(0);
    ExpectPicture(frame("shop"), *card.Find("Icon")->gameObject().GetComponent<eng::Image>(),
                  "Talent Health");

    // Replaces the gameplay scene, so the shop and card found above must not be used from here on.
    driver_.LoadScene("MainWithUI");
    driver_.Advance(1);
    AchivementManager::instance->OpenAchivement();
    driver_.Advance(0.5f);
    eng::Transform& row = AchivementManager::instance->content->transform().GetChild(0);
    // One frame serves both pictures of the row.
    const Pixels achievements = frame("achievements");
    ExpectPicture(achievements, *row.Find("Icon")->gameObject().GetComponent<eng::Image>(),
                  "Achievement Take Damage");
    ExpectPicture(achievements, *row.Find("reward")->gameObject().GetComponent<eng::Image>(), "darkness");
    // Closed before the trader opens, since a panel left on top could hide the pictures compared
    // next.
    AchivementManager::instance->CloseAchivement();

    auto& trader = *Hollowick::TraderManager::instance;
    trader.OpenTrader(true);
    driver_.Advance(0.5f);
    // Finds the row by the offer it stands for, so the check does not depend on the order of the
    // trader's list.
    eng::GameObject* offer = trader.RowOf({Hollowick::TraderManager::Source::keys, 0});
    ASSERT_TRUE(offer);
    const Pixels deals = frame("trader");
    ExpectPicture(deals, *offer->transform().Find("Icon")->gameObject().GetComponent<eng::Image>(), "keys");
    ExpectPicture(deals, *offer->transform().Find("Buy/reward")->gameObject().GetComponent<eng::Image>(),
                  "darkness");
}
