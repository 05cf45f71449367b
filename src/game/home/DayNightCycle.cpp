#include "game/home/DayNightCycle.h"

#include <algorithm>
#include <string>

#include "engine/async/Awaiters.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "game/combat/NightTime.h"

namespace Nimbrel {

namespace {

constexpr float kDefaultPhase = 15;
constexpr float kDefaultTransition = 10;
constexpr float kDefaultStep = 1;
constexpr float kFlagAt = 0.5f;  // of a blend

float Blend(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void DayNightCycle::Awake() {
    instance = this;
    // Checks the cycle's handle itself: the provider outlives the scene.
    NightTime::provider = [] { return DayNightCycle::instance && DayNightCycle::instance->NightTime; };
}

void DayNightCycle::RefuseNonPositive(float& duration, const char* name, float fallback) {
    if (duration > 0) return;
    eng::Log::Error("DayNightCycle: " + std::string(name) + " " + eng::Format(duration, "0.###") +
                    " is not positive; using " + eng::Format(fallback, "0.###"));
    duration = fallback;
}

void DayNightCycle::Start() {
    RefuseNonPositive(dayDuration, "dayDuration", kDefaultPhase);
    RefuseNonPositive(nightDuration, "nightDuration", kDefaultPhase);
    RefuseNonPositive(transitionDuration, "transitionDuration", kDefaultTransition);
    RefuseNonPositive(timeStep, "timeStep", kDefaultStep);
    if (!directionalLight) directionalLight = eng::FindObjectOfType<eng::Light>();
    if (!mainCamera) mainCamera = eng::Camera::main();
    ambientBefore = eng::RenderSettings::ambientLight;
    currentPhaseDuration = dayDuration;
    SetToDayForce();
    if (baseLight) baseLight->SetActive(NightTime);
}

void DayNightCycle::OnDestroy() {
    eng::RenderSettings::ambientLight = ambientBefore;
    if (instance == this) NightTime::provider = nullptr;  // a newer cycle keeps its own
}

void DayNightCycle::Update() {
    currentTime += eng::Time::deltaTime;
    if (currentTime >= currentPhaseDuration) {
        isTransitioning = true;
        currentTime = 0;
        transitionProgress = 0;
        isDay = !isDay;
        currentPhaseDuration = isDay ? dayDuration : nightDuration;
    }
    if (!isTransitioning) return;
    transitionProgress += eng::Time::deltaTime / transitionDuration;
    const float progress = std::clamp(transitionProgress, 0.0f, 1.0f);
    InterpolateLighting(progress);
    if (progress > kFlagAt) {
        if (!isDay && !NightTime) ToogleLigt(true);
        if (isDay && NightTime) ToogleLigt(false);
    }
    if (transitionProgress >= 1) {
        isTransitioning = false;
        // The stepped blend may stop a step short of its target.
        Apply(isDay ? DayLighting() : NightLighting());
    }
}

DayNightCycle::Lighting DayNightCycle::DayLighting() const {
    return {dayLightColor, dayLightIntensity, dayAmbientLight, daySkyColor};
}

DayNightCycle::Lighting DayNightCycle::NightLighting() const {
    return {nightLightColor, nightLightIntensity, nightAmbientLight, nightSkyColor};
}

void DayNightCycle::Apply(const Lighting& lighting) {
    if (directionalLight) {
        directionalLight->color = lighting.sun;
        directionalLight->intensity = lighting.intensity;
    }
    eng::RenderSettings::ambientLight = lighting.ambient;
    if (mainCamera) mainCamera->backgroundColor = lighting.sky;
}

void DayNightCycle::SetToDayForce() {
    Apply(DayLighting());
}

void DayNightCycle::SetToNightForce() {
    Apply(NightLighting());
}

void DayNightCycle::InterpolateLighting(float progress) {
    if (step) return;
    const Lighting from = isDay ? NightLighting() : DayLighting();
    const Lighting to = isDay ? DayLighting() : NightLighting();
    Apply({eng::Color::Lerp(from.sun, to.sun, progress), Blend(from.intensity, to.intensity, progress),
           eng::Color::Lerp(from.ambient, to.ambient, progress),
           eng::Color::Lerp(from.sky, to.sky, progress)});
    step = true;
    StartTask(PauseStep());
}

eng::Task DayNightCycle::PauseStep() {
    co_await eng::Delay(static_cast<int>(timeStep * 1000));
    step = false;
}

void DayNightCycle::ToogleLigt(bool value) {
    if (NightTime == value) return;
    NightTime = value;
    if (baseLight) baseLight->SetActive(value);
    ToogleLightListener.Invoke(value);
}

}  // namespace Nimbrel
