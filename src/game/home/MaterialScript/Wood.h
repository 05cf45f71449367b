#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectList.h"
#include "engine/core/Math.h"
#include "game/home/MaterialScript/MaterialBase.h"

// The material node of every kind (trees and rocks alike): wears with each hit, pays into the
// bag, sends pieces flying to the player, regrows, and is handed to the respawn logic once
// depleted.
class Wood : public MaterialBase {
public:
    float timer = 0;              // since the last player hit, while a regrow is pending
    float timerSwapMaterial = 0;  // since depletion, toward the replacement
    int strength = 0;             // hits left
    std::shared_ptr<eng::GameObjectList> enemyList;
    bool firstHit = false;   // hit; a regrow is pending
    bool onDestroy = false;  // depleted; waits for its replacement

    // Each world after the first asks this much more mining power.
    static constexpr int kPowerPerWorld = 8;
    static constexpr float kDestroyInCampDelay = 0.2f;
    static constexpr float kNumberHeight = 2;

    void Start() override;
    void Update() override;

    void Pick() override;
    void Pick(eng::GameObject& picker) override;
    int Strength() const override { return strength; }

    // Shows the wear stage of the strength left; at 0 the node is depleted.
    void SetupMesh();

private:
    void Regrow();
    void WaitForReplacement();
    void SpawnPieces();
    void SetMeshOnChildren(const std::string& mesh);
    // Where the floating numbers of a hit appear, over the node.
    eng::Vector3 NumberPosition() const;
    // The wear stages of the current world; null when the material has none.
    const std::vector<std::string>* WearStages() const;
};
