#pragma once
#include <memory>

#include "engine/assets/GameObjectList.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/combat/IDamageable.h"

namespace eng {
class Animator;
class Collider;
class MeshRenderer;
class NavMeshAgent;
}  // namespace eng
class HasilOlah;
class HealthSystem;

// A thief of forged products: walks to a product on the workers' list, takes it, carries a copy
// back to where it came from at walking pace and vanishes with it. Killed, it bursts what it
// carries to the player and pays a few coins. A dead goblin looks, walks and steals no more.
class Goblin : public eng::Component, public IDamageable {
public:
    static constexpr float kLookInterval = 1;  // seconds of game time between two looks
    static constexpr float kHomeReach = 0.5f;
    static constexpr float kCarryingSpeed = 1;
    static constexpr float kTakenProductLifetime = 0.1f;

    std::shared_ptr<eng::GameObjectList> enemyList;
    eng::Ref<HealthSystem> healthSystem;
    eng::Ref<eng::NavMeshAgent> agent;
    eng::Ref<eng::Animator> animator;      // bool "Move"
    eng::Ref<eng::MeshRenderer> itemMesh;  // the carried product, hidden until one is taken
    eng::Ref<HasilOlah> hasilOlah;         // on the carried product
    eng::Ref<eng::GameObject> targetItem;
    eng::Vector3 homePosition{0};
    bool hasPick = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnDestroy() override;

    void TakeDamage(float damage) override;
    void FindItem();
    void MoveAgent(eng::Vector3 point);
    void StopAgent();
    void IsBacFromSteal();
    void OnDie();
    void initiateListener();

private:
    eng::Task LookEverySecond();
    void Steal(eng::GameObject& product);
    void Leave();
    bool Dead() const;

    eng::Event<>::Handle onDie = 0;
    bool dead = false;
};
