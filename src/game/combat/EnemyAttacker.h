#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Collider;
struct Collision;
}  // namespace eng
class EnemyAgent;

// The contact of an enemy's hitbox or shot: hurts the player once, by the enemy's attack damage,
// and may draw the player's counter-hit on the enemy. A hitbox that outlives its enemy still
// hurts but draws no counter-hit.
class EnemyAttacker : public eng::Component {
public:
    eng::Ref<EnemyAgent> agent;  // whose damage it deals
    bool isActivated = false;    // it has hit

    // Takes the enemy's damage and readies the contact again.
    void Arm(EnemyAgent* enemy);

    void OnTriggerEnter(eng::Collider& other) override;
    void OnCollisionEnter(eng::Collision& collision) override;

private:
    void React(eng::GameObject& other);

    int damage = 0;
};
