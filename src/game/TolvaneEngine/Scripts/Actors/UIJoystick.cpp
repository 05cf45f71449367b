#include "game/TolvaneEngine/Scripts/Actors/UIJoystick.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "game/combat/RES.h"

namespace TolvaneEngine {

namespace {

constexpr eng::Color kDashReadyColor{0, 0, 1, 1};
constexpr eng::Color kDashCoolingColor{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void UIJoystick::Awake() {
    inputChannel = RES::InputChannel();
    _initialOpacity = _background->alpha;
    _knobTransform = _background->transform().GetChild(0).gameObject().GetComponent<eng::RectTransform>();
    setActiveInputHandle_ = inputChannel->SetActiveInput +=
        [this](bool active) { InputChannelOnSetActiveInput(active); };
    inputChannel->IsActive = true;
}

void UIJoystick::OnDestroy() {
    if (inputChannel) inputChannel->SetActiveInput -= setActiveInputHandle_;
}

void UIJoystick::Update() {
    if (!inputChannel->IsActive) {
        inputChannel->OnPointerUp();
        _touchTime = 0;
        ResetJoystick();
        CancelDashAim();
        _background->alpha = 0;
        if (dashTransform) dashTransform->SetActive(false);
        return;
    }
    if (dashTransform) {
        dashTransform->SetActive(true);
        _background->alpha = _initialOpacity;
        ShowDashState();
    }
    if (isTouching) TouchStay();
    if (dashTouching) DashTouchStay();
}

void UIJoystick::ShowDashState() {
    bool ready = inputChannel->DashReady;
    if (auto* label = dashTransform->GetComponentInChildren<eng::Text>())
        label->text = ready ? "DASH" : eng::Format(inputChannel->DashTimer, "F2");
    if (auto* image = dashTransform->GetComponentInChildren<eng::Image>())
        image->color = ready ? kDashReadyColor : kDashCoolingColor;
}

void UIJoystick::TouchDown(const eng::PointerEventData& eventData) {
    isTouching = true;
    inputChannel->OnPointerDown();
    _startTouchPosition = eventData.position;
    _pointerPosition = eventData.position;
    SetJoystickPosition(eventData.position);
}

void UIJoystick::TouchDrag(const eng::PointerEventData& eventData) {
    _pointerPosition = eventData.position;
}

void UIJoystick::TouchStay() {
    CalculateAndUpdateInput();
    _touchTime += eng::Time::deltaTime;
    if (AnyAxisEnabled()) inputChannel->OnJoystickUpdated(_joystickValue);
}

void UIJoystick::TouchUp(const eng::PointerEventData& eventData) {
    inputChannel->OnPointerUp();
    float travel =
        eng::Distance(_startTouchPosition, eventData.position) / static_cast<float>(eng::Screen::width);
    if (_touchTime < SWIPE_THRESHOLD && travel <= SWIPE_DISTANCE) inputChannel->OnTap();
    isTouching = false;
    _touchTime = 0;
    ResetJoystick();
}

void UIJoystick::DashTouchDown(const eng::PointerEventData& eventData) {
    dashTouching = true;
    inputChannel->OnPrepareDash();
    _dashNeutralPosition = eventData.position;
    _dashPointerPosition = eventData.position;
    _dashTouchTime = 0;
}

void UIJoystick::DashTouchDrag(const eng::PointerEventData& eventData) {
    _dashPointerPosition = eventData.position;
}

void UIJoystick::DashTouchStay() {
    _joystickValue = StickValue(StickOffset(_dashPointerPosition, _dashNeutralPosition));
    _dashTouchTime += eng::Time::unscaledDeltaTime;
    if (AnyAxisEnabled()) inputChannel->OnJoystickUpdated(_joystickValue);
    if (_dashTouchTime > kDashHoldLimit) DashTouchUp();
}

void UIJoystick::DashTouchUp() {
    if (!dashTouching) return;
    _joystickValue = eng::Vector2(0.0f);
    inputChannel->OnJoystickUpdated(_joystickValue);
    inputChannel->OnDash();
    dashTouching = false;
}

void UIJoystick::CancelDashAim() {
    // The hidden button never hears its release: the aim ends here, without a dash.
    dashTouching = false;
    _dashTouchTime = 0;
    inputChannel->IsDashing = false;
}

void UIJoystick::InputChannelOnSetActiveInput(bool active) {
    gameObject().SetActive(active);
}

eng::Vector2 UIJoystick::StickOffset(eng::Vector2 pointer, eng::Vector2 centre) const {
    eng::Vector2 offset = pointer - centre;
    if (glm::length(offset) > _maxRange) offset = glm::normalize(offset) * _maxRange;
    if (!_horizontalAxisEnabled) offset.x = 0;
    if (!_verticalAxisEnabled) offset.y = 0;
    return offset;
}

eng::Vector2 UIJoystick::StickValue(eng::Vector2 offset) const {
    return {EvaluateInputValue(offset.x), EvaluateInputValue(offset.y)};
}

float UIJoystick::EvaluateInputValue(float offset) const {
    if (_maxRange == 0) return 0;
    float sign = offset < 0 ? -1.0f : 1.0f;
    return sign * std::clamp(std::abs(offset) / _maxRange, 0.0f, 1.0f);
}

void UIJoystick::CalculateAndUpdateInput() {
    eng::Vector2 offset = StickOffset(_pointerPosition, _neutralPosition);
    _joystickValue = StickValue(offset);
    _newJoystickPosition = eng::Vector3(_neutralPosition + offset, 0);
    if (_isCenterDynamic) {
        _neutralPosition = eng::Vector2(_newJoystickPosition);
        MoveBase(_neutralPosition);
    }
    _knobTransform->SetScreenPosition(eng::Vector2(_newJoystickPosition));
}

void UIJoystick::SetJoystickPosition(eng::Vector2 position) {
    MoveBase(position);
    _neutralPosition = position;
    _background->alpha = _pressedOpacity;
}

void UIJoystick::ResetJoystick() {
    _knobTransform->SetScreenPosition(_neutralPosition);
    _joystickValue = eng::Vector2(0.0f);
    inputChannel->OnJoystickUpdated(_joystickValue);
    _background->alpha = _initialOpacity;
}

void UIJoystick::MoveBase(eng::Vector2 screenPosition) {
    _background->GetComponent<eng::RectTransform>()->SetScreenPosition(screenPosition);
}

}  // namespace TolvaneEngine
