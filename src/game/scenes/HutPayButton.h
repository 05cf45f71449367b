#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Nimbrel {
class LockedWorker;
}

// Shows a hut's pay button on the screen while the player stands at the unlocked hut.
class HutPayButton : public eng::Component {
public:
    eng::Ref<Nimbrel::LockedWorker> lock;
    eng::Ref<eng::GameObject> button;

    void LateUpdate() override;
};
