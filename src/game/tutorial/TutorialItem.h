#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// One step of a tutorial series: its object, the button that closes it (none: an outside call
// closes it), and whether closing it moves the tutorial stage on.
struct TutorialItem {
    eng::Ref<eng::GameObject> obj;
    eng::Ref<eng::Button> trigger;
    bool progressTrigger = false;
};
