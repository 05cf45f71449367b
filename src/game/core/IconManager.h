#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The pictures of the dream currencies, shared by every panel that shows a price or a reward.
class IconManager : public eng::Component {
public:
    static inline eng::Ref<IconManager> Instance;

    std::string darkness;  // sprite names, set by the scene
    std::string keys;
    std::string goldSoul;
    std::string heart;

    void Awake() override { Instance = this; }
};
