#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

// The boot component: starts the publisher SDK and, once it is ready, the logo and the first scene.
// An SDK that fails or never reports ready holds the boot up only for a bounded wait.
class TriggerSample : public eng::Component {
public:
    static constexpr int kReadyTimeoutMilliseconds = 5000;
    // A scene to open in place of the stored one (forgecamp --scene); the record is left as it is.
    static inline std::string sceneOverride;

    void Awake() override;
    void OnQuenmarReady();
    void LoadScene();

private:
    eng::Task BootWithoutReadyAfterTimeout();
    void Boot();

    bool booting_ = false;  // the logo and the stored scene are under way
};
