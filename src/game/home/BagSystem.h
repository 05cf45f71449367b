#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/FloatingText.h"
#include "game/config/MaterialSO.h"
#include "game/config/PlayerSO.h"
#include "game/core/Storage.h"

// The raw material the player carries in a mining world, with its count (carried/capacity)
// floating above the player. Lives only in memory; thrown to the ground on death.
class BagSystem : public eng::Component {
public:
    static inline eng::Ref<BagSystem> Instance;

    std::string bag = "DroppedBag";                 // prefab thrown on death
    std::vector<Storage> storages;                  // one entry per material, in order of arrival
    eng::Ref<eng::GameObject> pointPositionNumber;  // anchor of the count; the player without one
    eng::Ref<eng::FloatingText> numberStorage;      // the count, spawned at start
    std::shared_ptr<PlayerSO> playerData;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Adds the whole amount, or nothing (and a red count) when it does not fit.
    void AddBag(int amount, const MaterialSO& materialSO);
    // No room for another unit.
    bool CheckBagFull() const;
    bool CheckBag() const { return CheckBagFull(); }
    // No room for `amount` more units.
    bool CheckBagFull(int amount) const;
    int GetAmountAllItem() const;
    int GetMaxBag() const;
    // The entry of the material's `nama`, or null.
    Storage* FindStorage(const MaterialSO& materialSO);
    void RemoveBag(const Storage& entry);
    void ClearBag();
    void UpdateText();
    // Shows the count in red at capacity, as when something did not fit.
    void ShowBagFull();
    void ThrowBag();
};
