#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/testing/Driver.h"

class DATA;
class EnemyAgent;
class HealthSystem;
class Spawner;
namespace eng {
class NavMeshSurface;
}

// An open 80 by 80 ground with its nav mesh, the record, a player (with health, a body to be hit
// and the camp's safe zone of radius 6 around the origin) and, on request, the home spawner and
// enemies from the real templates.
struct EnemyRig {
    static constexpr float kStep = 1.0f / 60.0f;

    eng::testing::Driver driver;
    DATA* data = nullptr;
    eng::GameObject* player = nullptr;
    HealthSystem* playerHealth = nullptr;
    Spawner* spawner = nullptr;

    explicit EnemyRig(eng::Vector3 playerAt = {20, 0, 0}, bool withSpawner = false);

    // A copy of the template "Tarsk <material>" at `at`; it starts on the next frame.
    EnemyAgent& Enemy(const std::string& material, eng::Vector3 at);
    // Steps past the enemies' first search for the player.
    void Settle();
    int Kills() const;
    eng::Vector3 PlayerAt() const { return player->transform().position(); }
    void PutPlayer(eng::Vector3 at) { player->transform().SetPosition(at); }
    // The game objects now in the loaded scenes named `name`.
    int Count(const std::string& name) const;
};
