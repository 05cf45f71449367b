#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
}
class MaterialBase;

// The trigger of a hit: whatever enters it during its short life is hit once per entry.
class Hitbox : public eng::Component {
public:
    int damage = 1;
    bool critical = false;
    int tempDamage = 0;
    bool isPicker = false;             // a hired worker's pick hitbox
    eng::Ref<eng::GameObject> picker;  // the worker that spawned it

    void OnTriggerEnter(eng::Collider& other) override;

    // Doubles `tempDamage` and heals the owner's health by the sheet's lifesteal of it.
    void beserk(eng::GameObject& enemy);

private:
    // A worker's pick takes only nodes of its material; the player's, only while not fighting.
    void PickNode(MaterialBase& node);
};
