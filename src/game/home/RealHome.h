#pragma once
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Nimbrel {

// Tells whether the player is home: three times a second it compares the player's distance with
// the camp's player radius plus 5 and, when the answer changes, tells its listeners.
class RealHome : public eng::Component {
public:
    static inline eng::Ref<RealHome> instance;
    static constexpr float kMargin = 5;
    static constexpr float kCheckSeconds = 0.3f;

    bool isvisibleIncam = false;  // the player is within the home's radius
    eng::Ref<eng::GameObject> player;
    eng::Event<bool> OnToogleVisibility;

    void Awake() override;
    void Start() override;

    void CheckDistance();
    void ToogleVisibility(bool active);
    bool GetIsVisibleInCam() const { return isvisibleIncam; }
    eng::Event<bool>::Handle SetOnToogleVisibility(std::function<void(bool)> listener) {
        return OnToogleVisibility += std::move(listener);
    }
    void RemoveOnToogelToogleVisibility(eng::Event<bool>::Handle listener) { OnToogleVisibility -= listener; }

private:
    eng::Task CheckEvery();
};

}  // namespace Nimbrel
