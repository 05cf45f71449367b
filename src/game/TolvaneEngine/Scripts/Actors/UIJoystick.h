#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"

namespace TolvaneEngine {

// The on-screen stick and dash button: the one producer of the input channel. The stick area's
// and the dash button's pointer events are wired to the touch operations by the scene.
class UIJoystick : public eng::Component {
public:
    static constexpr float SWIPE_THRESHOLD = 2.0f;  // longest touch, in seconds, that can be a tap
    static constexpr float SWIPE_DISTANCE = 0.2f;   // longest tap travel, as a fraction of the screen width

    eng::Ref<eng::CanvasGroup> _background;   // the stick's base; its first child is the knob
    eng::Ref<eng::GameObject> dashTransform;  // optional
    float _pressedOpacity = 0.5f;
    float _maxRange = 50;  // stick radius in screen pixels
    bool _horizontalAxisEnabled = true;
    bool _verticalAxisEnabled = true;
    bool _isCenterDynamic = false;  // the centre follows the knob

    std::shared_ptr<InputChannel> inputChannel;
    bool isTouching = false;
    bool dashTouching = false;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void TouchDown(const eng::PointerEventData& eventData);
    void TouchDrag(const eng::PointerEventData& eventData);
    void TouchUp(const eng::PointerEventData& eventData);
    void TouchStay();
    void DashTouchDown(const eng::PointerEventData& eventData);
    void DashTouchDrag(const eng::PointerEventData& eventData);
    void DashTouchUp();
    void DashTouchStay();
    void InputChannelOnSetActiveInput(bool active);

private:
    // Aiming releases itself after this many seconds of real time.
    static constexpr float kDashHoldLimit = 2.0f;

    eng::Vector2 StickOffset(eng::Vector2 pointer, eng::Vector2 centre) const;
    eng::Vector2 StickValue(eng::Vector2 offset) const;
    float EvaluateInputValue(float offset) const;
    bool AnyAxisEnabled() const { return _horizontalAxisEnabled || _verticalAxisEnabled; }
    void CalculateAndUpdateInput();
    void SetJoystickPosition(eng::Vector2 position);
    void ResetJoystick();
    void CancelDashAim();
    void ShowDashState();
    void MoveBase(eng::Vector2 screenPosition);

    eng::Ref<eng::RectTransform> _knobTransform;
    float _initialOpacity = 1;
    eng::Vector2 _neutralPosition{0.0f};  // the stick's centre
    // The dash button's own press point, so that aiming with a second finger leaves the stick's
    // centre alone.
    eng::Vector2 _dashNeutralPosition{0.0f};
    eng::Vector2 _startTouchPosition{0.0f};
    eng::Vector3 _newJoystickPosition{0.0f};
    eng::Vector2 _joystickValue{0.0f};
    float _touchTime = 0;      // scaled seconds
    float _dashTouchTime = 0;  // unscaled seconds
    // Where the stick's and the dash button's pointers are now.
    eng::Vector2 _pointerPosition{0.0f};
    eng::Vector2 _dashPointerPosition{0.0f};
    eng::Event<bool>::Handle setActiveInputHandle_ = 0;
};

}  // namespace TolvaneEngine
