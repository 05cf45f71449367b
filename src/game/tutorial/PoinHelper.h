#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The tutorial's pointing hand over one interface element, with a see-through hole in a dimming
// mask over the same element. Each time the pointer is enabled it hooks: it puts away the live
// hand and hole of the pointer before it (found by their names), places its own child "hand"
// and the "Unmask" of its child "Mask" on the target, and makes the hand bounce.
class PoinHelper : public eng::Component {
public:
    static constexpr int kDelayMilliseconds = 350;

    eng::Ref<eng::GameObject> target;
    bool reverse = false;            // the hand turned about z, below-right of the target
    bool reverseHorizontal = false;  // the hand turned about y, above-right; ignored with reverse
    bool delay = false;              // waits for a target made as its panel opens
    bool isTargetNotReady = false;   // the target is child `child` of `contentInventory`
    eng::Ref<eng::GameObject> contentInventory;
    int child = 0;
    bool targetOnAnObjek = false;  // the target is `parentTarget`'s "ItemBtn(Clone)"
    eng::Ref<eng::GameObject> parentTarget;
    bool isHooked = false;  // renames and puts away its own children once they are hidden
    eng::Ref<eng::GameObject> handImage;

    void OnEnable() override;
    void Update() override;

private:
    eng::Task Hook();
    // Null, said in the log, when the scene does not supply it.
    eng::GameObject* FindTarget() const;
    eng::GameObject* FindHand() const;
    eng::GameObject* FindHole() const;
    void Bounce(eng::GameObject& hand);

    eng::Ref<eng::GameObject> hole;  // the "Unmask" placed last
};
