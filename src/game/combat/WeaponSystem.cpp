#include "game/combat/WeaponSystem.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"

void WeaponSystem::Awake() {
    instance = this;
    playerData = RES::PlayerData();
}

void WeaponSystem::Start() {
    ChangeWeapon(eng::Resources::Load<WeaponSO>(kMiningToolPath), true);
}

void WeaponSystem::ChangeWeapon(std::shared_ptr<WeaponSO> weapon, bool usingPickaxe) {
    if (rightHandTemp) eng::Object::Destroy(rightHandTemp.get());
    if (leftHandTemp) eng::Object::Destroy(leftHandTemp.get());
    rightHandTemp = leftHandTemp = nullptr;
    if (!weapon) return;

    rightHandTemp = NewHolder(rightHand, "RightHandTemp");
    leftHandTemp = NewHolder(leftHand, "LeftHandTemp");
    if (usingPickaxe && DATA::d)
        if (auto pickaxe = DATA::d->FindActiveWeaponSO()) weapon = std::move(pickaxe);
    playerData->weapon = weapon;
    ApplyAnimatorOverride(*weapon);
    if (weapon->rightHand) PutInHand(*weapon, rightHandTemp);
    if (weapon->leftHand) PutInHand(*weapon, leftHandTemp);
}

void WeaponSystem::ApplyAnimatorOverride(const WeaponSO& weapon) {
    if (weapon.animatorOverride.empty()) return;
    auto* animator = gameObject().GetComponentInChildren<eng::Animator>();
    if (!animator) return;
    auto controller = eng::Resources::Load<eng::AnimatorOverrideController>(std::string(kOverrideFolder) +
                                                                            weapon.animatorOverride);
    if (!controller) {
        eng::Log::Warning("Weapon '" + weapon.name + "': no animation override '" + weapon.animatorOverride +
                          "'; the animation stays as it was");
        return;
    }
    animator->SetRuntimeAnimatorController(std::move(controller));
}

eng::Ref<eng::GameObject> WeaponSystem::NewHolder(const eng::Ref<eng::GameObject>& hand, const char* name) {
    if (!hand) return nullptr;
    auto& holder = eng::GameObject::Create(name, &hand->transform());
    holder.transform().SetLocalPosition(eng::Vector3(0));
    holder.transform().SetLocalRotation(eng::IdentityRotation());
    return &holder;
}

void WeaponSystem::PutInHand(const WeaponSO& weapon, const eng::Ref<eng::GameObject>& holder) {
    if (!holder) return;
    eng::GameObject* model = eng::Instantiate(weapon.weaponPrefab);
    if (!model) return;
    model->transform().SetParent(&holder->transform(), true);
    model->transform().SetLocalPosition(weapon.weaponPosition);
    model->transform().SetLocalEulerAngles(weapon.weaponRotation);
}
