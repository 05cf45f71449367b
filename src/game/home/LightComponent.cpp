#include "game/home/LightComponent.h"

#include "engine/core/Log.h"
#include "game/home/DayNightCycle.h"

namespace Nimbrel {

void LightComponent::Start() {
    if (!DayNightCycle::instance) {
        eng::Log::Warning("LightComponent: no day-night cycle in the scene; the lamp stays as it is");
        return;
    }
    nightListener =
        DayNightCycle::instance->SetListenerToogle([self = eng::Ref<LightComponent>(this)](bool night) {
            if (self) self->ToogleLight(night);
        });
    ToogleLight(false);
}

void LightComponent::OnDestroy() {
    if (DayNightCycle::instance && nightListener)
        DayNightCycle::instance->RemoveListenerToogle(nightListener);
}

void LightComponent::ToogleLight(bool value) {
    if (!lightSource) {
        eng::Log::Warning("LightSource NotDefined!");
        return;
    }
    lightSource->SetActive(value);
}

}  // namespace Nimbrel
