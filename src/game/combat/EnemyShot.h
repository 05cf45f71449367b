#pragma once
#include <string>

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class EnemyAgent;

// How enemy attacks put a shot in flight.
struct EnemyShot {
    // Enemy shots fly on a layer of their own, through enemies and each other: neither reacts
    // to them, and a crowd of enemies firing would otherwise keep the physics busy.
    static constexpr int kLayer = 12;
    static void PassThroughEnemies();

    // A copy of `projectile` at `from`'s position and rotation, with a new contact armed with
    // `enemy`, its collider on, flying at `speed`, its particles playing, scaled to `size`,
    // removed after `lifetime` seconds; null for an unknown prefab.
    static eng::GameObject* Fire(const std::string& projectile, const eng::Transform& from, EnemyAgent* enemy,
                                 float speed, float size, float lifetime);
};
