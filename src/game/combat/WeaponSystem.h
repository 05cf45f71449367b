#pragma once
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/PlayerSO.h"
#include "game/config/WeaponSO.h"

// Puts the weapon or tool in the player's hands, into the stat sheet and into the animation.
class WeaponSystem : public eng::Component {
public:
    static constexpr std::string_view kOverrideFolder = "Animation/Overrides/";
    static inline eng::Ref<WeaponSystem> instance;  // the last one created

    std::shared_ptr<PlayerSO> playerData;
    eng::Ref<eng::GameObject> rightHand;  // the hand bones, set by the scene
    eng::Ref<eng::GameObject> leftHand;
    eng::Ref<eng::GameObject> rightHandTemp;  // the holders of the models in hand
    eng::Ref<eng::GameObject> leftHandTemp;

    void Awake() override;
    void Start() override;

    // With `usingPickaxe`, the equipped pickaxe replaces the generic mining tool; a pickaxe the
    // record names but the catalogue lacks leaves the mining tool in hand. No weapon empties the
    // hands and leaves the sheet as it was.
    void ChangeWeapon(std::shared_ptr<WeaponSO> weapon, bool usingPickaxe);

private:
    void ApplyAnimatorOverride(const WeaponSO& weapon);
    eng::Ref<eng::GameObject> NewHolder(const eng::Ref<eng::GameObject>& hand, const char* name);
    void PutInHand(const WeaponSO& weapon, const eng::Ref<eng::GameObject>& holder);
};
