#pragma once
#include "engine/core/Component.h"

// The skill an enemy casts every `castRate` seconds: a meteor or a summon.
class CastAttack : public eng::Component {
public:
    virtual void DoCast() {}
};
