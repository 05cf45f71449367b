#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// The zone at the camp building: standing in it fills the loading bar and, once full, opens the
// base-camp panel, once per visit.
class CampArea : public eng::Component {
public:
    eng::Ref<eng::Image> loadingBar;  // its fill shows the time stood
    float timer = 2;                  // seconds to stand
    float current = 0;
    bool onRange = false;
    bool isOpen = false;

    static constexpr float kEmptySeconds = 0.2f;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void Empty();

    eng::Tween emptying_;
};
