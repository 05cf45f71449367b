#pragma once
#include "engine/core/Component.h"

namespace Nimbrel {

// The test room: reloads itself three seconds after the player goes down.
class Devroom : public eng::Component {
public:
    bool restart = false;
    void Update() override;

private:
    eng::Task ReloadAfterDeath();
};

}  // namespace Nimbrel
