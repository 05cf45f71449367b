#pragma once
#include "engine/core/Component.h"

// The boot component: starts the publisher SDK and, once it is ready, the logo and the first scene.
class TriggerSample : public eng::Component {
public:
    void Awake() override;
    void OnQuenmarReady();
    void LoadScene();
};
