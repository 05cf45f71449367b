#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

// The base camp's forge: keeps one slot per forge queue of the record under `content`, plays the
// smoke while a slot works and shows how many products are out against the capacity.
class OlahBahanManager : public eng::Component {
public:
    static inline eng::Ref<OlahBahanManager> Instance;

    eng::Ref<eng::ParticleSystem> asapParticle;
    std::string forgePrefab = "Forge Slot";
    eng::Ref<eng::GameObject> content;                 // parent of the slots
    eng::Vector3 slotOffset{0, 0.8f, 0};               // where each further slot sits in `content`
    eng::Ref<eng::GameObject> groupNeedWood;           // sign asking for wood
    eng::Ref<eng::GameObject> groupCapacityHasilOlah;  // its label "txtName" reads current/capacity
    float cylinderRadius = 6;                          // outer drop distance, in ground-disc radii
    float minCylinderRadius = 1.2f;                    // inner drop distance
    eng::Ref<eng::GameObject> cylinderGround;          // the base camp's ground disc
    float timer = 0;

    static constexpr float kRefreshInterval = 0.5f;
    static constexpr int kDropAttempts = 100;
    // Closest a drop spot comes to a material node's centre: a rock's half width plus a product's
    // and a player's reach, so that whoever walks up can touch it.
    static constexpr float kNodeClearance = 1.2f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Brings the slots in line with the record's forge queues. Slots already there keep their
    // running jobs; new ones are appended, each a second slower than the one before.
    void Init();
    void Inisiasi() { Init(); }
    // A drop spot around the forge outside the ground disc; the zero vector when none is found.
    eng::Vector3 GetRandomPositionInCylinder() const;
    bool CheckIsForgeWorking() const;

    eng::ParticleSystem* AsapParticle() const { return asapParticle.get(); }
    eng::GameObject* GroupNeedWood() const { return groupNeedWood.get(); }
    eng::GameObject* GroupoCapacityHasilOlah() const { return groupCapacityHasilOlah.get(); }

private:
    void RefreshSigns();
};
