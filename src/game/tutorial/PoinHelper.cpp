/*
 * Puts a hand and a mask hole over one target and keeps the hand moving. Enabling starts the Hook
 * task, which clears the earlier pointer, waits if asked to, resolves target, hand and hole, and
 * only then moves anything. Object names are the state shared between pointers: Hook gives its
 * hand and hole the live names, and the next Hook finds them by those names. The kept handImage
 * and hole references let a pointer hook again after that renaming.
 */
#include "game/tutorial/PoinHelper.h"

#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float kBounceSeconds = 0.3f;
constexpr float kBounceDelaySeconds = 0.25f;
// Update reaches the mask and the hand by position, so their order under the pointer matters.
constexpr int kMaskChild = 0;
constexpr int kHandChild = 1;

struct Placement {
    eng::Vector2 offset;
    eng::Vector3 turn;  // degrees
    eng::Vector2 bounce;
};

void PutAway(const char* liveName) {
    if (eng::GameObject* live = eng::GameObject::Find(liveName)) live->SetActive(false);
}

// Moves the widget's pivot onto the target's.
void MoveOnto(eng::GameObject& object, const eng::GameObject& onto) {
    auto* rect = object.GetComponent<eng::RectTransform>();
    const auto* at = onto.GetComponent<eng::RectTransform>();
    if (rect && at) rect->SetScreenPosition(at->screenPosition());
}

}  // namespace

void PoinHelper::OnEnable() {
    StartTask(Hook());
}

eng::Task PoinHelper::Hook() {
    // A pointer hooked again starts its hand's bounce afresh rather than adding a second one.
    if (handImage) eng::Tweens::Kill(*handImage);
    // The earlier pointer goes before the wait, so it does not linger for the 350 ms in which this
    // one has no target yet.
    PutAway("PointerActive");
    PutAway("MaskActive");
    if (delay) {
        co_await eng::Delay(kDelayMilliseconds);
        if (!isActiveAndEnabled()) co_return;  // put away while it waited
    }
    eng::GameObject* aim = FindTarget();
    eng::GameObject* hand = FindHand();
    eng::GameObject* unmask = FindHole();
    // All three are found before anything is moved, so a missing one leaves no half-placed
    // pointer.
    if (!aim || !hand || !unmask) co_return;
    target = aim;
    handImage = hand;
    hole = unmask;

    MoveOnto(*hand, *aim);
    hand->SetName("PointerActive");
    hand->SetActive(true);
    MoveOnto(*unmask, *aim);
    unmask->SetName("MaskActive");
    unmask->SetActive(true);
    Bounce(*hand);
}

eng::GameObject* PoinHelper::FindTarget() const {
    eng::GameObject* found = target.get();
    if (isTargetNotReady) {
        found = nullptr;
        // With 3 items the valid values of `child` are 0 to 2; 3 equals the count and is refused.
        if (!contentInventory || child < 0 || child >= contentInventory->transform().childCount())
            eng::Log::Warning("PoinHelper '" + gameObject().name() + "': no item " + std::to_string(child) +
                              " in its list to point at");
        else
            found = &contentInventory->transform().GetChild(child).gameObject();
    }
    // Checked last, so it wins when isTargetNotReady is set as well.
    if (targetOnAnObjek) {
        eng::Transform* item = parentTarget ? parentTarget->transform().Find("ItemBtn(Clone)") : nullptr;
        found = item ? &item->gameObject() : nullptr;
        if (!found)
            eng::Log::Warning("PoinHelper '" + gameObject().name() + "': no \"ItemBtn(Clone)\" to point at");
    }
    if (!found && !isTargetNotReady && !targetOnAnObjek)
        eng::Log::Warning("PoinHelper '" + gameObject().name() + "': no target to point at");
    return found;
}

eng::GameObject* PoinHelper::FindHand() const {
    // The name "hand" only helps the first time, since Hook renames the object; later hooks rely
    // on this reference, provided it is still a direct child here.
    if (handImage && handImage->transform().parent() == &transform()) return handImage.get();
    eng::Transform* hand = transform().Find("hand");
    if (!hand) eng::Log::Warning("PoinHelper '" + gameObject().name() + "': no \"hand\" child");
    return hand ? &hand->gameObject() : nullptr;
}

eng::GameObject* PoinHelper::FindHole() const {
    if (hole) return hole.get();
    eng::Transform* mask = transform().Find("Mask");
    eng::Transform* unmask = mask ? mask->Find("Unmask") : nullptr;
    if (!unmask)
        eng::Log::Warning("PoinHelper '" + gameObject().name() + "': no " +
                          (mask ? "\"Unmask\" in its \"Mask\"" : "\"Mask\" child"));
    return unmask ? &unmask->gameObject() : nullptr;
}

void PoinHelper::Bounce(eng::GameObject& hand) {
    const Placement placement = reverse             ? Placement{{-40, 70}, {0, 0, 180}, {-20, -30}}
                                : reverseHorizontal ? Placement{{60, 30}, {0, 180, 0}, {20, 30}}
                                                    : Placement{{-50, 60}, {0, 0, 0}, {-25, 25}};
    eng::Vector3 local = hand.transform().localPosition();
    local.z = 0;
    hand.transform().SetLocalPosition(local);
    if (reverse || reverseHorizontal) hand.transform().SetLocalRotation(eng::Euler(placement.turn));
    auto* rect = hand.GetComponent<eng::RectTransform>();
    if (!rect) return;
    // Offsets count from where MoveOnto has just put the hand, so this must follow it. With no
    // flag set and the hand at (0, 0), it starts at (-50, 60) and swings to (-75, 85) and back.
    const eng::Vector2 from = rect->anchoredPosition + placement.offset;
    const eng::Vector2 to = from + placement.bounce;
    rect->anchoredPosition = from;
    // Loops without end; the target set on it is what lets Hook's Kill find and stop it.
    eng::Tween::Float(0, 1, kBounceSeconds,
                      [rect = eng::Ref<eng::RectTransform>(rect), from, to](float t) {
                          if (rect) rect->anchoredPosition = from + (to - from) * t;
                      })
        .SetDelay(kBounceDelaySeconds)
        .SetLoops(-1, eng::LoopType::Yoyo)
        .SetTarget(hand);
}

void PoinHelper::Update() {
    if (!isHooked || transform().childCount() <= kHandChild) return;
    eng::GameObject& hand = transform().GetChild(kHandChild).gameObject();
    if (!hand.activeInHierarchy()) {
        hand.SetName("PointerNotActive");
        hand.SetActive(false);
    }
    eng::GameObject& mask = transform().GetChild(kMaskChild).gameObject();
    if (!mask.activeInHierarchy()) {
        mask.SetName("MaskNotActive");
        mask.SetActive(false);
    }
}
