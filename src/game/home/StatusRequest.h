#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Sits on a request card's "Parent": where the card stood when it was made and whether it can
// be claimed now.
class StatusRequest : public eng::Component {
public:
    int index = 0;  // board position when the card was created; never moved on
    bool isCanClaim = false;
    eng::Ref<eng::GameObject> realParent;  // the card's root

    // Slides "Parent" into place on the card, then gives it a little bounce.
    void SesuaikanPosisi();
};
