#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// The scene-loading kit: the logo sequence at boot, loads behind a full-screen fade, and the
// restart that runs the boot again. One instance survives every scene change.
class VelloKits : public eng::Component {
public:
    static inline eng::Ref<VelloKits> k;

    eng::Ref<eng::GameObject> logo;   // has the Image whose fill is tweened; its parent is the splash
    eng::Ref<eng::GameObject> text;   // shown once the logo has filled
    eng::Ref<eng::GameObject> sound;  // has the logo's AudioSource
    float waktuLoad = 2;              // seconds the logo animation is scaled by
    eng::Ref<eng::CanvasGroup> fader;

    void Awake() override;

    void Loading(std::function<void()> callback);
    void LoadWithLoadingScreen(std::string sceneName);
    eng::Task LoadAsyncScene(std::string sceneName);
    void RestartGame();
};
