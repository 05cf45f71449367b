#pragma once
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldLabel.h"
#include "game/config/WeaponSO.h"

namespace Nimbrel {

// The way out of a mining world into the next one. Walking into it with a strong enough pickaxe
// opens a confirmation panel that pauses play; confirming sets the new world's starting level,
// empties the camp and the board, saves and loads the next world. A weaker pickaxe gets the
// level of pickaxe needed and a push back. Once the player qualifies, a line runs from the gate
// to the player. The gate also keeps material nodes off its surroundings.
class Gate : public eng::Component {
public:
    static constexpr float kClearRadius = 5;
    static constexpr float kPushBack = 0.75f;

    int level = 10;  // player level the line waits for
    std::string NextScene;
    eng::Ref<eng::GameObject> GatePanel;  // with a CanvasGroup
    eng::Ref<eng::WorldLabel> textLevel;
    std::shared_ptr<WeaponSO> weaponSO;  // scene data no operation reads
    eng::Ref<eng::LineRenderer> lineRenderer;
    bool unlocked = false;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnCollisionEnter(eng::Collision& collision) override;

    // Unlocks (line drawn, label hidden) once the level and the pickaxe are enough; never locks.
    void HasReach();
    void RenderLine();
    // Destroys every material node within kClearRadius, 200 ms after the call.
    eng::Task RemoveNearestItem();
    void CheckMap1();
    void CheckMap2();
    // Shows the pickaxe of mining power `power` as the one needed, and pushes the player back.
    void ShowMessageMiningPower(int power);
    void ShowPanelNext();
    void ClosePanelNext();
    // Bound to the panel's Load button; runs once.
    void LoadNextScene();
    void ResetCamp();

    bool IsPanelOpen() const { return panelOpen; }
    // Mining power above which a world's gate lets the player through.
    static int EntryThreshold(int world) { return world == 2 ? 15 : 7; }

private:
    eng::Task ClearSurroundings();
    void ShowPanel(bool show);
    int EquippedPower() const;
    int World() const;

    eng::Event<>::Handle claimListener = 0;
    eng::Event<>::Handle upgradeListener = 0;
    bool panelOpen = false;
    bool loading = false;
};

}  // namespace Nimbrel
