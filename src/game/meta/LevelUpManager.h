#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/config/LevelUpSO.h"
#include "game/config/WeaponSO.h"

// The panel that opens on each level-up in a mining world: the level, its coin and gem reward and
// the pickaxe it makes available. The reward is paid when the level is reached; the claim only
// closes the panel with bursts to the counters. A level reached while a panel is open or being
// claimed is paid at once and shown after that claim, so every level is paid and claimed once.
class LevelUpManager : public eng::Component {
public:
    static inline eng::Ref<LevelUpManager> Instance;  // the first living panel keeps it

    std::shared_ptr<LevelUpSO> levelUpSO;
    eng::Ref<eng::CanvasGroup> panelLevelUp;
    eng::Ref<eng::GameObject> coin;  // reward boxes with "txtPrice" and "Image"
    eng::Ref<eng::GameObject> gem;
    eng::Ref<eng::GameObject> groupUnlock;  // holds "UnlockPickaxe" with "Image" and "nextUpgradeOffer"
    eng::Ref<eng::Text> txtLevel;
    eng::Ref<eng::Button> btnClaim;
    eng::Ref<eng::GameObject> requestPanel;  // hidden once the world's level cap is reached
    eng::Event<> onClaimLevelUp;

    void Awake() override;
    void Start() override;

    // With the click sound; a level-up while the panel is busy waits its turn.
    void OpenPanel(bool showIt);
    // true: fades in and pays the record's current level; false: fades out.
    void PanelLevelUp(bool showIt);
    // Closes the open panel; does nothing while none is open.
    void Claim();
    eng::Event<>::Handle AddListenerClaim(std::function<void()> action) {
        return onClaimLevelUp += std::move(action);
    }
    void RemoveListenerClaim(eng::Event<>::Handle handle) { onClaimLevelUp -= handle; }

    // Mining powers of the pickaxes the rows grant on the way to `level`, the starting level's row
    // included, in row order.
    std::vector<int> PickaxesGrantedUpTo(int level) const;

    bool IsOpen() const { return open; }
    int ShownLevel() const { return shownLevel; }  // the level the open panel belongs to
    size_t WaitingCount() const { return waitingLevels.size(); }

private:
    struct Reward {
        int shownNumber = 0;  // the level before the one reached
        int coin = 0;
        int gem = 0;
        std::shared_ptr<WeaponSO> pickaxe;  // null when the level grants none or none matches
    };

    Reward RewardFor(int level) const;
    void SetupLevelUp(int level);
    void Pay(const Reward& reward) const;
    void Fill(const Reward& reward) const;
    void Show(int level);
    void HideRequestPanelAtLevelCap() const;
    eng::Task ClaimSteps();
    eng::Task RevealPickaxeMenu();

    std::deque<int> waitingLevels;  // reached and paid, not shown yet
    int shownLevel = 0;
    bool open = false;
    bool claiming = false;
};
