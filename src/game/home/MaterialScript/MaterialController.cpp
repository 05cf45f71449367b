#include "game/home/MaterialScript/MaterialController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/physics/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShape.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/home/BaseCampManager.h"
#include "game/home/MaterialScript/MaterialFactory.h"

namespace {

// Half the size of a shape before its transform: each fits a unit cube, capsules and cylinders
// stand two units tall, planes and discs are flat.
eng::Vector3 LocalExtents(const std::string& mesh) {
    const auto shape = eng::MeshShapeNamed(mesh).value_or(eng::MeshShape::Box);
    switch (shape) {
        case eng::MeshShape::Capsule:
        case eng::MeshShape::Cylinder:
            return {0.5f, 1, 0.5f};
        case eng::MeshShape::Plane:
        case eng::MeshShape::Disc:
            return {0.5f, 0, 0.5f};
        default:
            return eng::Vector3(0.5f);
    }
}

// The world box around what the renderer draws.
eng::Bounds RendererBounds(const eng::MeshRenderer& renderer) {
    const eng::Vector3 e = LocalExtents(renderer.mesh);
    const eng::Matrix4& toWorld = renderer.transform().localToWorldMatrix();
    eng::Vector3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (float x : {-e.x, e.x})
        for (float y : {-e.y, e.y})
            for (float z : {-e.z, e.z}) {
                const eng::Vector3 corner(toWorld * eng::Vector4(x, y, z, 1));
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
    return {(low + high) * 0.5f, (high - low) * 0.5f};
}

}  // namespace

void MaterialController::Awake() {
    Instance = this;
}

void MaterialController::Start() {
    originalState = eng::Random::state();
    if (auto* camp = BaseCampManager::Instance.get()) {
        camp->SetAreaBaseInstance();
        cylinder = camp->cylinderGround;
    }
    enemyList = RES::EnemyList();
    if (!player) player = eng::GameObject::FindWithTag("Player");
    const std::array counts{woodMaterial,     stoneMaterial,   copperMaterial, ironMaterial,    goldMaterial,
                            titaniumMaterial, diamondMaterial, coralMaterial,  obsidianMaterial};
    totalMaterial = std::accumulate(counts.begin(), counts.end(), 0);
    GenerateRandomPositions();
    SpawnMaterials();
}

float MaterialController::ExclusionRadius() const {
    if (!cylinder) return 0;
    const eng::Vector3 scale = cylinder->transform().localScale();
    return multiplierExclusiveRadius * std::max(scale.x, scale.z) * 0.5f;
}

bool MaterialController::IsOnCircleArea(eng::Vector3 position) const {
    return cylinder && eng::Distance(position, cylinder->transform().position()) <= ExclusionRadius();
}

bool MaterialController::IsFreePosition(eng::Vector3 candidate) const {
    const bool apart = std::ranges::none_of(randomPositions, [&](eng::Vector3 chosen) {
        return eng::Distance(candidate, chosen) < positionTolerance;
    });
    return apart && !IsOnCircleArea(candidate);
}

void MaterialController::GenerateRandomPositions() {
    if (!groundArea) {
        eng::Log::Error("Ground Area is not assigned!");
        return;
    }
    const auto* renderer = groundArea->GetComponent<eng::MeshRenderer>();
    if (!renderer) {
        eng::Log::Error("Ground Area must have a Renderer to calculate bounds!");
        return;
    }
    eng::Random::InitState(DATA::d ? DATA::d->playerData.playerSeed : 0);
    const eng::Bounds bounds = RendererBounds(*renderer);
    const eng::Vector3 c = bounds.center, e = bounds.extents;
    for (int i = 0; i < totalMaterial; ++i) {
        bool found = false;
        for (int attempt = 0; attempt < kPositionAttempts && !found; ++attempt) {
            const eng::Vector3 candidate{eng::Random::Range(c.x - e.x, c.x + e.x), groundHeight,
                                         eng::Random::Range(c.z - e.z, c.z + e.z)};
            if (!IsFreePosition(candidate)) continue;
            randomPositions.push_back(candidate);
            found = true;
        }
        if (!found) eng::Log::Warning("Failed to find a unique position after 100 attempts.");
    }
}

void MaterialController::SpawnMaterials() {
    wood = woodMaterial;
    stone = stoneMaterial;
    copper = copperMaterial;
    iron = ironMaterial;
    gold = goldMaterial;
    titanium = titaniumMaterial;
    diamond = diamondMaterial;
    coral = coralMaterial;
    obsidian = obsidianMaterial;
    // Only the positions follow the seed; what stands where does not.
    eng::Random::SetState(originalState);

    for (int i = 0; i < woodMaterial && !randomPositions.empty(); ++i) {
        const auto at =
            randomPositions.begin() + eng::Random::Range(0, static_cast<int>(randomPositions.size()));
        if (wood > 0) {
            PlaceNode(woodSO, *at);
            --wood;
        }
        randomPositions.erase(at);
    }

    groupedPositions.clear();
    const eng::Vector3 from = PlayerPosition();
    for (eng::Vector3 position : randomPositions)
        groupedPositions[GetGroupName(eng::Distance(position, from))].push_back(position);
    randomPositions.clear();
    for (const auto& [ring, positions] : groupedPositions)
        for (eng::Vector3 position : positions) PlaceByRing(position);

    OnMaterialSpawned.Invoke();
}

void MaterialController::PlaceByRing(eng::Vector3 position) {
    struct Candidate {
        int& left;
        const std::shared_ptr<MaterialSO>& material;
    };
    const bool copperFirst = eng::Random::value() <= kCopperFirstChance;
    const std::array<Candidate, 2> common =
        copperFirst ? std::array<Candidate, 2>{{{copper, copperSO}, {stone, stoneSO}}}
                    : std::array<Candidate, 2>{{{stone, stoneSO}, {copper, copperSO}}};
    const std::array<Candidate, 6> rare{{{iron, ironSO},
                                         {gold, goldSO},
                                         {titanium, titaniumSO},
                                         {diamond, diamondSO},
                                         {coral, coralSO},
                                         {obsidian, obsidianSO}}};
    auto place = [&](const auto& candidates) {
        const auto next = std::ranges::find_if(candidates, [](const Candidate& c) { return c.left > 0; });
        if (next == candidates.end()) return false;
        PlaceNode(next->material, position);
        --next->left;
        return true;
    };
    if (!place(common)) place(rare);
}

void MaterialController::PlaceNode(const std::shared_ptr<MaterialSO>& material, eng::Vector3 position) {
    eng::Transform* node = MaterialFactory::SummonMaterial(material);
    if (!node) return;
    if (enemyList) enemyList->Add(&node->gameObject());
    node->SetPosition(position);
    if (eng::GameObject* root = RootOf(material->materialType)) node->SetParent(&root->transform());
}

eng::GameObject* MaterialController::RootOf(MaterialType type) const {
    const eng::Ref<eng::GameObject>* root = nullptr;
    switch (type) {
        case MaterialType::Wood:
            root = &woodRoot;
            break;
        case MaterialType::Stone:
            root = &stoneRoot;
            break;
        case MaterialType::Copper:
            root = &copperRoot;
            break;
        case MaterialType::Iron:
            root = &ironRoot;
            break;
        case MaterialType::Gold:
            root = &goldRoot;
            break;
        case MaterialType::Titanium:
            root = &titaniumRoot;
            break;
        case MaterialType::Diamond:
            root = &diamondRoot;
            break;
        case MaterialType::Coral:
            root = &coralRoot;
            break;
        case MaterialType::Obsidian:
            root = &obsidianRoot;
            break;
        default:
            break;
    }
    return root && *root ? root->get() : rootMaterial.get();
}

int MaterialController::PlacedCount(MaterialType type) const {
    switch (type) {
        case MaterialType::Wood:
            return woodMaterial;
        case MaterialType::Stone:
            return stoneMaterial;
        case MaterialType::Copper:
            return copperMaterial;
        case MaterialType::Iron:
            return ironMaterial;
        case MaterialType::Gold:
            return goldMaterial;
        case MaterialType::Titanium:
            return titaniumMaterial;
        case MaterialType::Diamond:
            return diamondMaterial;
        case MaterialType::Coral:
            return coralMaterial;
        case MaterialType::Obsidian:
            return obsidianMaterial;
        default:
            return 0;
    }
}

eng::Vector3 MaterialController::PlayerPosition() const {
    return player ? player->transform().position() : eng::Vector3(0);
}

int MaterialController::CalculateGroup(eng::Vector3 position) const {
    return groupDistanceRange > 0 ? eng::Mathf::FloorToInt(glm::length(position) / groupDistanceRange) : 0;
}

std::string MaterialController::GetGroupName(float distance) const {
    const int ring = groupDistanceRange > 0 ? eng::Mathf::FloorToInt(distance / groupDistanceRange) : 0;
    return "Group " + std::string(1, static_cast<char>('A' + ring));
}

std::shared_ptr<MaterialSO> MaterialController::DetermineMaterialToSpawn(eng::Vector3 position) {
    if (materialSOs.empty()) return nullptr;
    const float group = static_cast<float>(CalculateGroup(position));
    std::vector<float> weights;
    std::ranges::transform(materialSOs, std::back_inserter(weights), [&](const auto& m) {
        return m ? std::clamp(m->baseSpawnChance * std::pow(m->multiplierPerGroup, group), 0.01f, 0.95f)
                 : 0.0f;
    });
    const float pick = random_.value() * std::accumulate(weights.begin(), weights.end(), 0.0f);
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running >= pick) return materialSOs[i];
    }
    return materialSOs.front();
}

void MaterialController::PrintGroupedPositions() const {
    for (const auto& [ring, positions] : groupedPositions) {
        std::string line = ring + ":";
        for (eng::Vector3 p : positions)
            line +=
                " (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
        eng::Log::Info(line);
    }
}
