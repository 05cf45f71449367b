#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Starts a dream level: places the player and, on the first map, plays the opening and the
// girl's two dialogue boxes; the second box's end summons the first wave.
class LevelStarter : public eng::Component {
public:
    eng::Ref<eng::GameObject> girlDialog1;
    eng::Ref<eng::GameObject> girlDialog2;

    void Start() override;

private:
    eng::Task PlayOpening();
    eng::Task ShowUntilRead(eng::Ref<eng::GameObject> box);
};
