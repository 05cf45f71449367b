#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIParticleEmitter.h"
#include "game/config/WeaponSO.h"
#include "game/core/MyWeapon.h"

namespace Nimbrel {

// The mining HUD's pickaxe menu. It always offers the next pickaxe of the ladder (one mining power
// above the equipped one), or says why it cannot be bought yet; it sells it for coins, equips it,
// plays a short upgrade animation and then puts the new pickaxe in the player's hand. It also
// keeps one owned record per pickaxe: the first of the ladder starts owned and equipped.
class WeaponManager : public eng::Component {
public:
    static inline eng::Ref<WeaponManager> Instance;

    std::vector<std::shared_ptr<WeaponSO>> weaponSOs;  // ladder order: by mining power
    eng::Ref<eng::Image> iconPickaxeButton;            // on the HUD button that opens the menu
    eng::Ref<eng::CanvasGroup> groupWeaponMenu;
    eng::Ref<eng::Image> iconPickaxe;  // the offered pickaxe's picture, name and price
    eng::Ref<eng::Text> txtValue;
    eng::Ref<eng::Text> txtPrice;
    eng::Ref<eng::Button> btnUpgrade;
    eng::Ref<eng::Text> txtCannotUpgrade;    // shown instead of the buy button
    eng::Ref<eng::GameObject> panelUpgrade;  // the upgrade animation, with a CanvasGroup
    eng::Ref<eng::Text> txtName;
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::UIParticleEmitter> anim;
    eng::Ref<eng::UIParticleEmitter> animStars;
    eng::Ref<eng::Button> btnClose;
    eng::Ref<eng::GameObject> bubble;           // shown while the offer is affordable
    std::shared_ptr<WeaponSO> currentWeaponSO;  // what can be bought now; null when nothing can
    eng::Event<> onUpgradePickaxe;

    void Awake() override;
    void Start() override;
    void Update() override;

    eng::Event<>::Handle AddListenerUpgrade(std::function<void()> action) {
        return onUpgradePickaxe += std::move(action);
    }
    void RemoveListenerUpgrade(eng::Event<>::Handle handle) { onUpgradePickaxe -= handle; }

    // Appends a record for every definition of the ladder that has none; a record no definition
    // names is left alone and said once.
    void InitMyWeapon();
    // Makes buyable every pickaxe the level-up table grants up to the record's level: a world
    // entered at a set level skipped those level-ups.
    void ActivateGrantedPickaxes();
    // Rebuilds the offer and rewires the buy button to it.
    void Init();
    void SetupIconButton();
    void OpenWeaponMenu();
    void CloseWeaponMenu();
    // Buys `w` for `price` coins, or says the purse is short; nothing while the upgrade
    // animation of the last purchase is up.
    void Unlock(MyWeapon& w, int price);
    bool IsUpgrading() const { return upgrading; }
    void Equip(MyWeapon& weapon);
    static std::shared_ptr<WeaponSO> FindWeaponSOByID(std::string_view id,
                                                      const std::vector<std::shared_ptr<WeaponSO>>& list);

private:
    // The record's world; one outside 1 to 3 counts as 1.
    int World();
    // The owned record of a definition, appended when there is none.
    MyWeapon& OwnedRecordOf(const WeaponSO& pickaxe);
    // Shows a pickaxe's picture, name and price.
    void ShowOffer(const WeaponSO& pickaxe);
    // An empty reason lets the buy button show.
    void ShowReason(const std::string& reason);
    void WireBuyButton(const std::string& id, int price);
    eng::Task StartAnimation();
    void CloseAnimation();

    eng::Tween iconPulse;
    bool upgrading = false;  // from a purchase until its animation panel closes
    std::vector<std::string> reportedRecords;
    std::optional<int> reportedWorld;
};

}  // namespace Nimbrel
