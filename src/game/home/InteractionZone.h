#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ListenerList.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace Nimbrel {

// A trigger area of the home that acts once the player has stood in it for `timeToWait`
// seconds: `action` runs once per stay, and `reset` when the player leaves after it ran. The
// player counts as inside while any of its colliders is.
class InteractionZone : public eng::Component {
public:
    bool isPlayerInside = false;
    bool actionDone = false;
    float timeToWait = 2;
    float timeElapsed = 0;
    eng::ListenerList<> action;
    eng::ListenerList<> reset;
    eng::Ref<eng::GameObject> otherObject;  // the player's object while inside

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

    virtual void DoAction();
    virtual void DoReset();
    // Counts one frame of waiting.
    void WaitAction();

private:
    void Leave();
    std::vector<eng::Ref<eng::Collider>> inside;  // the player's colliders in the zone
};

}  // namespace Nimbrel
