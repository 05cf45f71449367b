#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

template <class H>
bool IsEnabled(const H* handler) {
    const auto* component = dynamic_cast<const Component*>(handler);
    return component && component->enabled();
}

template <class H>
bool Handles(const GameObject& object) {
    return std::ranges::any_of(object.GetComponents<H>(), IsEnabled<H>);
}

bool HandlesClick(const GameObject& object) {
    return Handles<Button>(object) || Handles<IPointerClickHandler>(object);
}

bool IsRaycastTarget(const GameObject& object) {
    auto images = object.GetComponents<Image>();
    bool raycastImage = std::ranges::any_of(
        images, [](const Image* image) { return image->enabled() && image->raycastTarget; });
    return raycastImage || HandlesClick(object) || Handles<IPointerDownHandler>(object) ||
           Handles<IPointerUpHandler>(object) || Handles<IDragHandler>(object);
}

bool IgnoresRaycasts(const GameObject& object) {
    return std::ranges::any_of(object.GetComponents<CanvasGroup>(), [](const CanvasGroup* group) {
        return group->enabled() && (!group->blocksRaycasts || group->alpha <= 0);
    });
}

// Walks the tree in drawing order, so the last hit is the one on top.
void FindTop(GameObject& object, Vector2 point, GameObject*& top) {
    if (!object.activeInHierarchy() || object.IsDestroying() || IgnoresRaycasts(object)) return;
    if (IsRaycastTarget(object) && RectTransform::ScreenRectOf(object).Contains(point)) top = &object;
    for (Transform* child : object.transform().children()) FindTop(child->gameObject(), point, top);
}

bool IsRootCanvas(const Canvas& canvas) {
    const Transform* parent = canvas.transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

GameObject* RaycastTop(Vector2 point) {
    std::vector<Canvas*> canvases = FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) { return !IsRootCanvas(*canvas); });
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    GameObject* top = nullptr;
    for (Canvas* canvas : canvases) FindTop(canvas->gameObject(), point, top);
    return top;
}

template <class Predicate>
GameObject* FirstAtOrAbove(GameObject* from, Predicate handles) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (handles(t->gameObject())) return &t->gameObject();
    return nullptr;
}

template <class H>
void Send(GameObject* target, const PointerEventData& data, void (H::*handler)(const PointerEventData&)) {
    if (!target || !target->activeInHierarchy()) return;
    for (H* receiver : target->GetComponents<H>())
        if (IsEnabled(receiver)) (receiver->*handler)(data);
}

void Click(GameObject& target, const PointerEventData& data) {
    if (!target.activeInHierarchy()) return;
    for (Button* button : target.GetComponents<Button>()) button->Click();
    Send(&target, data, &IPointerClickHandler::OnPointerClick);
}

}  // namespace

EventSystem* EventSystem::current() {
    return FindObjectOfType<EventSystem>();
}

void EventSystem::PointerDown(Vector2 screenPosition, int pointerId) {
    GameObject* hit = RaycastTop(screenPosition);
    presses_[pointerId] = {FirstAtOrAbove(hit, Handles<IPointerUpHandler>),
                           FirstAtOrAbove(hit, Handles<IDragHandler>), FirstAtOrAbove(hit, HandlesClick),
                           screenPosition, screenPosition};
    PointerEventData data{screenPosition, Vector2(0.0f), screenPosition, pointerId};
    Send(FirstAtOrAbove(hit, Handles<IPointerDownHandler>), data, &IPointerDownHandler::OnPointerDown);
}

void EventSystem::PointerMove(Vector2 screenPosition, int pointerId) {
    auto press = presses_.find(pointerId);
    if (press == presses_.end() || press->second.position == screenPosition) return;
    PointerEventData data{screenPosition, screenPosition - press->second.position,
                          press->second.pressPosition, pointerId};
    press->second.position = screenPosition;
    Send(press->second.dragTarget.get(), data, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(Vector2 screenPosition, int pointerId) {
    auto node = presses_.extract(pointerId);
    if (!node) return;
    const Press& press = node.mapped();
    GameObject* clickAtRelease = FirstAtOrAbove(RaycastTop(screenPosition), HandlesClick);
    PointerEventData data{screenPosition, screenPosition - press.position, press.pressPosition, pointerId};
    Send(press.upTarget.get(), data, &IPointerUpHandler::OnPointerUp);
    if (clickAtRelease && press.clickTarget == clickAtRelease) Click(*clickAtRelease, data);
}

}  // namespace eng
