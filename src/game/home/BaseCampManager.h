#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/BaseCampScalingSO.h"
#include "game/config/BaseCampUpgradeSO.h"
#include "game/core/SoundEffect.h"
#include "game/home/BuffWorker.h"

// The mining world's base camp at the origin: unloads the carried bag into the camp's stock while
// the player stands in the drop area, sizes the ground disc (the safe zone) by player level, looks
// the part of its camp level, and sells the next camp upgrade on its panel.
class BaseCampManager : public eng::Component {
public:
    static inline eng::Ref<BaseCampManager> Instance;

    eng::Ref<eng::GameObject> cylinderGround;  // the ground disc; its x and z scale are the camp size
    bool isOnRangeToDrop = false;
    std::shared_ptr<BaseCampScalingSO> baseCampScalingSO;
    eng::Ref<eng::GameObject> baseCamp;  // the building: child "Camp" holds its mesh, a capsule its zone
    eng::Ref<eng::GameObject> pointMaterialToBasePlayer;  // where thrown pieces start
    std::string lvlUpText;                                // floating-text template
    eng::Ref<eng::ParticleSystem> lvlUpParticle;
    eng::Ref<eng::ParticleSystem> lvlUpParticleGround;
    eng::Ref<eng::ParticleSystem> smokeParticle;
    float arcHeight = 2;
    std::shared_ptr<BaseCampUpgradeSO> baseCampUpgradeSO;
    eng::Ref<eng::CanvasGroup> panelBaseCamp;
    eng::Ref<eng::Image> iconBase;
    eng::Ref<eng::Text> txtLevelBaseCamp;
    eng::Ref<eng::GameObject> contentCapacity;  // "txtValue"
    eng::Ref<eng::GameObject> contentAddQueue;  // "txtValue" and "Image"
    eng::Ref<eng::Image> loadingBar;
    eng::Ref<eng::Button> btnUpgrade;  // "txtPrice"
    eng::Ref<eng::GameObject> btnMaxUpgrade;
    std::string iconDecreaseWorker;
    std::string iconAddWorker;
    std::string iconIncreaseDurationWorker;
    std::string iconIncreaseSpeedWorker;
    std::shared_ptr<SoundEffect> PutSfx;
    std::shared_ptr<SoundEffect> PickSfx;
    float timer = 0;  // to the next unloaded unit
    float timerMax = 0.075f;

    void Awake() override;
    void Start() override;
    void Update() override;

    eng::Transform* BaseCamp() const { return baseCamp ? &baseCamp->transform() : nullptr; }
    // Radius of the safe zone around the origin: the disc's local x scale times 3.
    float GetMaxRadiusPlayer() const;
    // Sums over the camp levels reached, the starting level included.
    BuffWorker GetBuffWorker() const;
    // Moves `amount` of the bag entry at `index` into the camp's stock, throwing a piece in.
    eng::Task DropMaterialToBase(int index, int amount);

    // Which campScaling entry sizes the disc: the player level counted from the world's first
    // level (1, 10 and 19 for worlds 1 to 3), kept inside the list; none for an empty list.
    std::optional<int> CampScalingIndex() const;
    void SetAreaBase();
    void SetAreaBaseInstance();
    void SetRadiusAndLoadingBarBase();

    void LevelUpPlayerPub();
    eng::Task LevelUpPlayer();
    void LevelUpForge();
    void AnimateBase() { AnimateBaseCamp(); }
    void AnimateBaseCamp();

    void OpenPanel(bool showIt) { PanelBaseCamp(showIt); }
    void PanelBaseCamp(bool showIt);
    void SetupUIBaseCamp();
    // Buys the upgrade if it is still the one on offer and the coins cover its price.
    eng::Task UpgradeBaseCamp(const BaseCampUpgrade& upgrade);

    void PlayPutSFX();
    void PlayPickSfx();

private:
    // The camp level's entry (the look now) and the next one (on offer); null past the list.
    const BaseCampUpgrade* CurrentLevel() const;
    const BaseCampUpgrade* OfferedUpgrade() const;
    void ShowUpgradeEffect(const BaseCampUpgrade& upgrade);
};
