#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/config/ProgressionSO.h"
#include "game/config/ShopSO.h"
#include "game/core/ProgressionStatus.h"

// The quest button of the mining HUD: the first quest of the chain not yet claimed, with its
// title, icon and progress bar. Every half second of play the quest's value is measured; once it
// reaches the target a tap pays the quest's coins and the next quest takes its place.
class ProgressionManager : public eng::Component {
public:
    static constexpr float kCheckSeconds = 0.5f;

    std::shared_ptr<ProgressionSO> progression;  // "Progression/Progression" when the scene sets none
    std::shared_ptr<ShopSO> shopSO;              // "Talent/Talent" when the scene sets none
    eng::Ref<eng::Button> btnQuest;
    std::string coinSprite;
    eng::Ref<eng::RectTransform> targetAttr;  // where the coin burst starts
    eng::Ref<eng::Image> fillImageSlider;
    std::string colorOnProgress;  // fill pictures
    std::string colorOnActive;
    int currentProgression = 0;
    std::string isNeedStatus;
    float timer = 0;

    void Start() override;
    void Update() override;

    void InitProgressionPlayer();
    void SetUpProgression();
    void SetiapSetengahDetik();
    void ClaimReward(int nomerUrut);

private:
    // The first unclaimed status whose quest is still in the chain, or null.
    ProgressionStatus* CurrentStatus();
    // The quest's value: for a quest counted from its start, what the counter gained since.
    bool Measure(const ProgressionList& quest, const ProgressionStatus& status, int& value, int& target);
    void PayCoin(int amount) const;
    void ShowAllDone();

    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Slider> slider;
    eng::Ref<eng::Text> txtProgress;
};
