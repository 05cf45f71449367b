#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/GameObjectList.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Ref.h"
#include "game/config/MaterialSO.h"

// Lays out the material nodes of a mining world when it starts: positions scattered over the
// ground from the player's seed (the same seed gives the same spots) and kept off the camp's
// ground disc, wood among them at random, then stone and copper ring by ring outward from the
// player and the rarer materials after them.
class MaterialController : public eng::Component {
public:
    static inline eng::Ref<MaterialController> Instance;

    eng::Ref<eng::GameObject> player;  // found by its tag when the scene does not set it
    eng::Ref<eng::GameObject> rootMaterial;
    eng::Ref<eng::GameObject> groundArea;
    std::string numberSplashDamagePro = "Number Splash Material";  // floating-number template
    int positionsToGenerate = 50;
    float groundHeight = 0;
    float positionTolerance = 1.5f;
    float groupDistanceRange = 20;
    float multiplierExclusiveRadius = 1;
    eng::Ref<eng::GameObject> woodRoot, stoneRoot, copperRoot, ironRoot, goldRoot, titaniumRoot, diamondRoot,
        coralRoot, obsidianRoot;
    std::shared_ptr<MaterialSO> woodSO, stoneSO, copperSO, ironSO, goldSO, titaniumSO, diamondSO, coralSO,
        obsidianSO;
    int woodMaterial = 0, stoneMaterial = 0, copperMaterial = 0, ironMaterial = 0, goldMaterial = 0,
        titaniumMaterial = 0, diamondMaterial = 0, coralMaterial = 0, obsidianMaterial = 0;
    int totalMaterial = 0;  // the counts' sum, taken at start
    std::vector<std::shared_ptr<MaterialSO>> materialSOs;
    std::shared_ptr<eng::GameObjectList> enemyList;
    std::vector<eng::Vector3> randomPositions;
    std::map<std::string, std::vector<eng::Vector3>> groupedPositions;
    eng::Ref<eng::GameObject> cylinder;  // the camp's ground disc; the base camp's when there is one
    eng::Event<> OnMaterialSpawned;
    int wood = 0, stone = 0, copper = 0, iron = 0, gold = 0, titanium = 0, diamond = 0, coral = 0,
        obsidian = 0;
    eng::RandomGenerator::State originalState{};

    static constexpr int kPositionAttempts = 100;
    static constexpr float kCopperFirstChance = 0.25f;

    void Awake() override;
    void Start() override;

    float GroupDistanceRange() const { return groupDistanceRange; }
    const std::map<std::string, std::vector<eng::Vector3>>& GroupedMaterial() const {
        return groupedPositions;
    }
    eng::GameObject* Player() const { return player.get(); }
    const std::string& NumberSplashDamagePro() const { return numberSplashDamagePro; }
    eng::Event<>::Handle SetListen(std::function<void()> action) {
        return OnMaterialSpawned += std::move(action);
    }
    void RemoveListen(eng::Event<>::Handle action) { OnMaterialSpawned -= action; }

    // Within the exclusion radius around the camp's ground disc.
    bool IsOnCircleArea(eng::Vector3 position) const;
    int CalculateGroup(eng::Vector3 position) const;
    std::string GetGroupName(float distance) const;
    // A weighted draw among `materialSOs`, rarer materials weighing more farther out.
    std::shared_ptr<MaterialSO> DetermineMaterialToSpawn(eng::Vector3 position);
    void PrintGroupedPositions() const;
    // The parent of the nodes of a kind: `rootMaterial` for a kind without its own.
    eng::GameObject* RootOf(MaterialType type) const;
    // How many nodes of a kind the field is set to place.
    int PlacedCount(MaterialType type) const;

    void GenerateRandomPositions();
    void SpawnMaterials();

private:
    float ExclusionRadius() const;
    bool IsFreePosition(eng::Vector3 candidate) const;
    void PlaceNode(const std::shared_ptr<MaterialSO>& material, eng::Vector3 position);
    // Stone and copper first (copper leading one time in four), then the rarer materials.
    void PlaceByRing(eng::Vector3 position);
    eng::Vector3 PlayerPosition() const;

    eng::RandomGenerator random_;
};
