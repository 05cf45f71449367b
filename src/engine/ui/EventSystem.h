#pragma once
#include <map>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class GameObject;

// The dispatcher of pointer events to widgets; a scene brings one, and only an active one routes.
//
// A pointer going down hits the top-most raycast target under it: an object under a canvas whose
// rectangle holds the point and that has a raycast Image, a Button or a pointer handler. Canvases
// with a higher sortingOrder lie above lower ones; within a canvas, children lie above their parent
// and later siblings above earlier ones. Inactive objects and everything under an enabled
// CanvasGroup with blocksRaycasts off or alpha 0 are never hit. Each event goes to the nearest
// object at or above the hit that handles it: the down at once, the drags and the up later to
// the objects found at the down, and a click to the Button or click handler when the release
// lands on the same one that the down found.
class EventSystem : public Component {
public:
    // The active, enabled dispatcher; null when no loaded scene has one.
    static EventSystem* current();

    void PointerDown(Vector2 screenPosition, int pointerId = 0);
    void PointerMove(Vector2 screenPosition, int pointerId = 0);
    void PointerUp(Vector2 screenPosition, int pointerId = 0);

private:
    struct Press {
        Ref<GameObject> upTarget;
        Ref<GameObject> dragTarget;
        Ref<GameObject> clickTarget;
        Vector2 pressPosition;
        Vector2 position;
    };
    std::map<int, Press> presses_;
};

}  // namespace eng
