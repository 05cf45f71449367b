#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Nimbrel {

// A lamp: its light source shows by night and hides by day.
class LightComponent : public eng::Component {
public:
    eng::Ref<eng::GameObject> lightSource;

    void Start() override;
    void OnDestroy() override;

    void ToogleLight(bool value);

private:
    eng::Event<bool>::Handle nightListener = 0;
};

}  // namespace Nimbrel
