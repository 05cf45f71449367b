#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The guidance arrow over the player in a dream level: it points at the level's "Hint" and, once
// a reward pickup stands, hides for good when the player comes within `radius` of it.
class Arrow : public eng::Component {
public:
    float radius = 8;
    eng::Ref<eng::GameObject> exitGate;  // the target; the object tagged "Hint" when none is set
    eng::Ref<eng::GameObject> player;
    bool IsShowing = false;
    bool isActive = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void Activate();
    void Deactivate();
    void SetShowingArrow(bool showing) { IsShowing = showing; }
    void FindPlayer();

private:
    eng::Task FindPlayerLater();
    void ShowModel(bool shown);
};
