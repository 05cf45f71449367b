#pragma once
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Light.h"

namespace Nimbrel {

// Day and night in a mining world. Each phase opens with a blend of the sun, the ambient light
// and the sky from the last phase's values to its own, applied in steps `timeStep` apart; past
// the blend's halfway point the night flag turns, and its listeners (clouds, fireflies, lamps,
// the home spawner) hear of it. A finished blend leaves exactly the phase's values.
class DayNightCycle : public eng::Component {
public:
    static inline eng::Ref<DayNightCycle> instance;

    eng::Ref<eng::GameObject> baseLight;  // shown exactly while the night flag is set
    eng::Ref<eng::Light> directionalLight;
    eng::Ref<eng::Camera> mainCamera;
    float dayDuration = 15;
    float nightDuration = 15;
    float transitionDuration = 10;
    float timeStep = 1;
    eng::Color dayLightColor{1, 1, 1, 1};
    float dayLightIntensity = 1;
    eng::Color dayAmbientLight{1, 1, 1, 1};
    eng::Color daySkyColor{0.5f, 0.7f, 1, 1};
    eng::Color nightLightColor{0.1f, 0.1f, 0.5f, 1};
    float nightLightIntensity = 0.1f;
    eng::Color nightAmbientLight{0.1f, 0.1f, 0.2f, 1};
    eng::Color nightSkyColor{0.1f, 0.1f, 0.2f, 1};
    float currentTime = 0;
    bool isDay = true;
    bool isTransitioning = false;
    float transitionProgress = 0;
    float currentPhaseDuration = 0;
    eng::Event<bool> ToogleLightListener;
    bool NightTime = false;
    bool step = false;  // a blend step was applied and its pause runs

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    eng::Event<bool>::Handle SetListenerToogle(std::function<void(bool)> listener) {
        return ToogleLightListener += std::move(listener);
    }
    void RemoveListenerToogle(eng::Event<bool>::Handle listener) { ToogleLightListener -= listener; }
    bool GetnightTime() const { return NightTime; }
    // Every day or night value at once; the night flag stays as it is.
    void SetToDayForce();
    void SetToNightForce();
    void ToogleLigt(bool value);
    // One blend step at `progress` (0 to 1), unless the last step's pause still runs.
    void InterpolateLighting(float progress);

private:
    struct Lighting {
        eng::Color sun;
        float intensity;
        eng::Color ambient;
        eng::Color sky;
    };
    Lighting DayLighting() const;
    Lighting NightLighting() const;
    void Apply(const Lighting& lighting);
    eng::Task PauseStep();
    // A duration of 0 or less is refused: the default stands in.
    static void RefuseNonPositive(float& duration, const char* name, float fallback);

    eng::Color ambientBefore;  // the scene's, given back when the cycle goes
};

}  // namespace Nimbrel
