#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/home/FormationPosition.h"
#include "game/home/IEscortSoldiers.h"

// Spawns the soldiers escorting the player: as many as the level of the owned talent "Soldier".
class SoldierManager : public eng::Component, public IEscortSoldiers {
public:
    static inline eng::Ref<SoldierManager> instance;

    int soldiersCount = 0;
    std::string soldierPrefab;
    eng::Ref<eng::GameObject> rootSoldier;
    float followDistance = 3;
    eng::Ref<eng::GameObject> player;
    FormationPosition currentPosition = FormationPosition::Front;

    void Awake() override { instance = this; }
    void Start() override { Inisiasi(); }

    // Destroys the soldiers there are and spawns the talent's count afresh.
    void Inisiasi() override;
    void SpawnSoldier();
    void FindPlayer();
    // A random spot 0.8 to 1.2 follow distances from the player.
    eng::Vector3 FindValidSpawnPosition() const;

private:
    int TalentLevel() const;
};
