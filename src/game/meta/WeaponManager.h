#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/WeaponSO.h"
#include "game/core/MyWeapon.h"

// The pickaxe ladder and the player's owned pickaxe records. Every pickaxe gets a record; the
// first of the ladder starts owned and equipped, so a new game can mine.
class WeaponManager : public eng::Component {
public:
    static inline eng::Ref<WeaponManager> Instance;

    std::vector<std::shared_ptr<WeaponSO>> weaponSOs;  // ladder order: by mining power

    void Awake() override;
    void Start() override;

    void InitMyWeapon();
    void Equip(MyWeapon& weapon);
    static std::shared_ptr<WeaponSO> FindWeaponSOByID(std::string_view id,
                                                      const std::vector<std::shared_ptr<WeaponSO>>& list);
};
