#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "game/core/Storage.h"

// A fragment of a burst product: after its delay it pops, shrinks away and credits one
// product to the player.
class MoverPickHasilOlah : public eng::Component {
public:
    Storage hasilOlah;  // the product
    float delay = 0;    // seconds before the credit

    void Start() override;

private:
    eng::Task Credit();
};
