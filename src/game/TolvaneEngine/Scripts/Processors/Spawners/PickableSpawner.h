/*
 * Declares a machine that fills its own pile over time and serves it through the provider
 * interface. Update adds to the pile and GetProduct removes from it, while upgrades shorten the
 * period.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "game/TolvaneEngine/Scripts/Interactables/IPickableProvider.h"
#include "game/TolvaneEngine/Scripts/Processors/IUpgradable.h"
#include "game/TolvaneEngine/Scripts/Processors/PickablePile.h"
#include "game/TolvaneEngine/Scripts/Processors/Spawners/SpawnerDefinition.h"

namespace TolvaneEngine {

// A machine that makes one item per period from nothing, until its pile is full.
class PickableSpawner : public eng::Component, public IUpgradable, public IPickableProvider {
public:
    std::shared_ptr<SpawnerDefinition> _definition;
    float _currentTimer = 0;
    // Number of upgrades so far; the period is divided by this plus one.
    int _workSpeedMultiplier = 0;

    // Includes items destroyed in the pile until a Pop drops them.
    int ProductCount() const { return _spawnedPickables.Count(); }

    void Update() override;

    void Upgrade() override { ++_workSpeedMultiplier; }
    void SetStockpilePoint(eng::Transform& stockpilePoint) override;
    std::shared_ptr<PickableDefinition> ProductType() const override;
    float InventoryFeedingInterval() const override;
    Pickable* GetProduct() override;

private:
    PickablePile _spawnedPickables;
};

}  // namespace TolvaneEngine
