#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/config/MaterialSO.h"
#include "game/home/MaterialScript/IPickable.h"

// A rock or tree of the mining world: the material it yields, whether it is depleted, and
// whether guards were called for it lately. The hit rules belong to the node kinds below it.
class MaterialBase : public eng::Component, public IPickable {
public:
    using Pieces = std::vector<eng::Ref<eng::GameObject>>;

    std::shared_ptr<MaterialSO> config;
    bool isPicked = false;           // depleted: no target, no hits
    eng::Event<> OnMaterialRespawn;  // a depleted node has regrown
    bool isSpawnedGuard = false;

    static constexpr int kGuardCooldownMs = 180000;

    void Initialize(std::shared_ptr<MaterialSO> material) override { config = std::move(material); }
    // Plays the material's hit sound; a node kind adds what the hit does.
    void Pick() override = 0;
    // A hired worker's hit.
    virtual void Pick(eng::GameObject& picker);
    // After `delay` seconds of scaled time, `cube` collides again with the other pieces still there.
    virtual void ReenableCollisionsAfterDelay(eng::Ref<eng::GameObject> cube,
                                              std::shared_ptr<const Pieces> otherCubes, float delay);
    virtual void SetPicked(bool value) { isPicked = value; }
    // Hits left.
    virtual int Strength() const { return 0; }

    const std::shared_ptr<MaterialSO>& GetConfig() const { return config; }
    bool IsPicked() const { return isPicked; }
    bool IsSpawnedGuard() const { return isSpawnedGuard; }
    // Marks the node as guarded for three minutes of real time.
    void CoolDownSpawnGuard();
    eng::Event<>::Handle SetOnlistenerRespawn(std::function<void()> action) {
        return OnMaterialRespawn += std::move(action);
    }
    void RemoveOnlistenerRespawn(eng::Event<>::Handle action) { OnMaterialRespawn -= action; }

protected:
    void PlayHitSound() const;

private:
    eng::Task GuardCooldown();
    static eng::Task ReenableCollisions(eng::Ref<eng::GameObject> cube, std::shared_ptr<const Pieces> others,
                                        float delay);
};
