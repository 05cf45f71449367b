#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/FloatingText.h"
#include "engine/render/HealthBar.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RichText.h"
#include "engine/render/VirtualCamera.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"

namespace eng {

namespace {

constexpr float kReferenceHeight = 720;
const Vector3 kDefaultEye{-10, 14, -10};

Color Faded(Color color, float alpha) {
    color.a *= alpha;
    return color;
}

MeshShape ShapeOf(const MeshRenderer& renderer) {
    if (auto shape = MeshShapeNamed(renderer.mesh)) return *shape;
    static std::set<std::string, std::less<>> reported;
    if (reported.insert(renderer.mesh).second)
        Log::Warning("render: unknown mesh '" + renderer.mesh + "'; drawing a box");
    return MeshShape::Box;
}

void CollectWorld(DrawList& list) {
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>())
        if (renderer->visible && renderer->color.a > 0)
            list.meshes.push_back({ShapeOf(*renderer), renderer->transform().localToWorldMatrix(),
                                   renderer->color, renderer->emissive});
    for (LineRenderer* line : FindObjectsOfType<LineRenderer>())
        if (line->positionCount() >= 2)
            list.lines.push_back({line->WorldPositions(), line->width, line->color, line->loop});
    for (ParticleSystem* system : FindObjectsOfType<ParticleSystem>())
        for (const auto& particle : system->particles())
            list.points.push_back({particle.position, system->startSize, system->ColorOf(particle)});
}

void CollectLighting(DrawList& list) {
    list.ambient = RenderSettings::ambientLight;
    if (Light* sun = FindObjectOfType<Light>()) {
        list.sunDirection = sun->transform().forward();
        list.sunColor = {sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                         sun->color.b * sun->intensity, 1};
    } else {
        list.sunDirection = Euler(50, -30, 0) * kVectorForward;
        list.sunColor = Color::White();
    }
}

// World-space texts and bars, projected to the screen and drawn from the farthest.
class WorldOverlay {
public:
    explicit WorldOverlay(DrawList& list) : list_(list), pixelScale_(list.screenSize.y / kReferenceHeight) {}

    void Collect() {
        for (WorldLabel* label : FindObjectsOfType<WorldLabel>())
            AddText(label->WorldPosition(), label->text, label->color, label->fontSize);
        for (FloatingText* floating : FindObjectsOfType<FloatingText>())
            AddText(floating->WorldPosition(), floating->text, Faded(floating->color, floating->alpha()),
                    floating->fontSize);
        for (HealthBar* bar : FindObjectsOfType<HealthBar>())
            if (bar->shown) AddBar(*bar);
        std::ranges::stable_sort(items_, std::greater<>(), &Item::depth);
        for (auto& item : items_)
            for (auto& overlay : item.overlay) list_.overlay.push_back(std::move(overlay));
    }

private:
    struct Item {
        float depth;
        std::vector<DrawList::OverlayItem> overlay;
    };

    bool Project(Vector3 world, Vector3& screen) const {
        screen = list_.view.WorldToScreenPoint(world, list_.screenSize);
        return screen.z > list_.view.nearClipPlane;
    }

    void AddText(Vector3 world, const std::string& text, Color color, float fontSize) {
        Vector3 at;
        if (text.empty() || color.a <= 0 || !Project(world, at)) return;
        Vector2 point(at);
        items_.push_back(
            {at.z, {DrawList::Text{point, point, RichText::Plain(text), color, fontSize * pixelScale_}}});
    }

    void AddBar(const HealthBar& bar) {
        Vector3 center, left, right;
        Vector3 side = list_.view.rotation * kVectorRight * (bar.width * 0.5f);
        if (!Project(bar.WorldPosition(), center) || !Project(bar.WorldPosition() - side, left) ||
            !Project(bar.WorldPosition() + side, right))
            return;
        float halfWidth = Distance(Vector2(left), Vector2(right)) * 0.5f;
        float halfHeight = bar.height * pixelScale_ * 0.5f;
        Vector2 min = Vector2(center) - Vector2(halfWidth, halfHeight);
        Vector2 max = Vector2(center) + Vector2(halfWidth, halfHeight);
        Vector2 fillMax(min.x + (max.x - min.x) * bar.fill(), max.y);
        items_.push_back(
            {center.z,
             {DrawList::Quad{min, max, bar.backColor}, DrawList::Quad{min, fillMax, bar.fillColor}}});
    }

    DrawList& list_;
    float pixelScale_;
    std::vector<Item> items_;
};

// "circle" and "round" name shapes the window draws itself, not pictures.
bool IsRoundSprite(const std::string& sprite) {
    return sprite.find("circle") != std::string::npos || sprite.find("round") != std::string::npos;
}

std::string PictureOf(const std::string& sprite) {
    return IsRoundSprite(sprite) ? std::string() : sprite;
}

void AddImage(DrawList& list, const Image& image, Rect rect, float alpha) {
    Color color = Faded(image.color, alpha);
    if (color.a <= 0 || image.fillAmount <= 0) return;
    DrawList::Quad quad{rect.min(), rect.max(), color};
    quad.round = IsRoundSprite(image.sprite);
    quad.sprite = PictureOf(image.sprite);
    float fill = std::min(image.fillAmount, 1.0f);
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            quad.max.x = quad.min.x + rect.size.x * fill;
            quad.uvMax.x = fill;
            break;
        case Image::FillMethod::Vertical:
            quad.max.y = quad.min.y + rect.size.y * fill;
            quad.uvMax.y = fill;
            break;
        case Image::FillMethod::Radial360:
            quad.radialFill = fill;
            break;
    }
    list.overlay.emplace_back(quad);
}

void CollectWidgets(DrawList& list, const GameObject& object, float alpha) {
    if (!object.activeSelf()) return;
    // Widgets are drawn at their layout's size whatever their scale; one shrunk to nothing is not drawn.
    const Vector3 scale = object.transform().localScale();
    if (scale.x == 0 || scale.y == 0) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) alpha *= group->alpha;
    if (alpha <= 0) return;
    Rect rect = RectTransform::ScreenRectOf(object);
    if (auto* image = object.GetComponent<Image>(); image && image->enabled())
        AddImage(list, *image, rect, alpha);
    if (auto* text = object.GetComponent<Text>(); text && text->enabled() && !text->text.empty())
        list.overlay.emplace_back(DrawList::Text{rect.min(), rect.max(), RichText::Plain(text->text),
                                                 Faded(text->color, alpha),
                                                 text->fontSize * RectTransform::ScaleFactorOf(object)});
    if (auto* emitter = object.GetComponent<UIParticleEmitter>(); emitter && emitter->enabled())
        for (const auto& particle : emitter->particles()) {
            Color color = Faded(emitter->ColorOf(particle), alpha);
            Vector2 half = particle.size * 0.5f;
            list.overlay.emplace_back(DrawList::Quad{particle.position - half, particle.position + half,
                                                     color, 1, true, PictureOf(emitter->sprite)});
        }
    for (const Transform* child : object.transform().children())
        CollectWidgets(list, child->gameObject(), alpha);
}

void CollectInterface(DrawList& list) {
    auto canvases = FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](Canvas* canvas) {
        const Transform* parent = canvas->transform().parent();
        return parent && parent->gameObject().GetComponentInParent<Canvas>();
    });
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    for (Canvas* canvas : canvases) CollectWidgets(list, canvas->gameObject(), 1);
}

}  // namespace

CameraView SceneRenderer::LiveView() {
    Camera* camera = Camera::main();
    VirtualCamera* live = VirtualCamera::Live();
    if (camera && (!live || camera->GetComponent<CameraBrain>())) return camera->view();
    CameraView view = camera ? camera->view() : CameraView{};
    if (live) {
        view.position = live->transform().position();
        view.rotation = live->transform().rotation();
        view.fieldOfView = live->fieldOfView;
    } else {
        view.position = kDefaultEye;
        view.rotation = LookRotation(-kDefaultEye);
    }
    return view;
}

DrawList SceneRenderer::Collect() {
    DrawList list;
    list.screenSize = {static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
    list.view = LiveView();
    Camera* camera = Camera::main();
    list.background = camera ? camera->backgroundColor : Camera::kDefaultBackground;
    CollectLighting(list);
    CollectWorld(list);
    WorldOverlay(list).Collect();
    CollectInterface(list);
    return list;
}

}  // namespace eng
