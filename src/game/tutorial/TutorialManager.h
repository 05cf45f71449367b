#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The home tutorial: turns the record's tutorial stage (0 to 7 in the home scenes, 8 and above
// done) into the screen to show, its children "0" to "7", and into which home areas are locked.
// It follows the stage every frame, so writers elsewhere (the home switch, a dialogue's end) move
// it on too.
class TutorialManager : public eng::Component {
public:
    static inline eng::Ref<TutorialManager> tutorialManager;

    eng::Ref<eng::GameObject> relicArea, weaponArea, wakeArea;             // the dream home's
    eng::Ref<eng::GameObject> traderArea, achivArea, talentArea, devArea;  // the real home's
    int currentTutorialStage = 0;                                          // the stage last shown

    void Awake() override;
    void Start() override;
    void Update() override;

    void CheckTutorial();
    void EnableDreamMenu();
    void SetupDreamHome();
    eng::Task SetupRealityHome();

    static void LockArea(eng::GameObject* area);
    static void UnlockArea(eng::GameObject* area);

private:
    eng::Task ShowStage(int run);
    void ShowScreen(int stage);
    // The record's stage, a negative one read as 0.
    int Stage();

    int latestRun = 0;  // overlapping checks: only the latest shows its screen
};
