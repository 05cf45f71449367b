#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Nimbrel {

// An arrow that bobs on the spot, stays level while it turns toward `target`, and shows only
// while the player is away from home. The bobbing part is its first child.
class TarskArrow : public eng::Component {
public:
    eng::Vector3 target{0};

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void DoArrowSequence();
    // Hidden while the player is home.
    void ToogleActive(bool active);

private:
    eng::Event<bool>::Handle homeListener = 0;
    eng::Sequence bob;
};

}  // namespace Nimbrel
