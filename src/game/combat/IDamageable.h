#pragma once

// Anything the player's hitbox can hurt that is not an enemy agent.
class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float damage) = 0;
};
