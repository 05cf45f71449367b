#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/config/AchivementSO.h"
#include "game/core/LifetimeStats.h"

// The home's achievements panel: one row per achievement with its progress and reward in a dream
// currency, claimable ones first, then those in progress, then the claimed; a claim pays once.
class AchivementManager : public eng::Component {
public:
    static inline eng::Ref<AchivementManager> instance;
    static constexpr float kRowHeight = 165;

    eng::Ref<eng::GameObject> panelAchiv;         // with a CanvasGroup
    std::shared_ptr<AchivementSO> achivementSOs;  // "Achivement/Achivement" when the scene sets none
    eng::Ref<eng::GameObject> content;
    std::string achivementPiece;  // the row template
    eng::Ref<eng::GameObject> notifQuest;
    eng::Ref<eng::Text> txtStatusChallenge;
    std::vector<eng::Ref<eng::GameObject>> itemActive;
    std::vector<eng::Ref<eng::GameObject>> itemProgress;
    std::vector<eng::Ref<eng::GameObject>> itemClaimed;

    void Awake() override;
    void Start() override;

    void OpenAchivement();
    void CloseAchivement();
    void InitALL();
    void SetupNotif(bool isNotifActive);
    void ClaimAchivement(const Achivement& item);

    // What an achievement of that kind has counted so far.
    static int CurrentCount(TypeAchivement type, const LifetimeStats& stats);

private:
    void InitAchivement();
    void InitAchivementUI();
    void SetDescByType(const Achivement& item, eng::GameObject& row);
    void SetupVariables();
};
