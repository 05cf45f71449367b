#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"
#include "game/config/WeaponSO.h"
#include "game/core/FloatingNumberSpawner.h"

// The hub of a mining world: starts the world (time scale, music, clean-up of the hittable list,
// developer buttons, first redraw of the counters) and holds what the world's objects share: the
// input channel, two floating-number spawners, the game-over canvas, the combat flag and a copy of
// the hittable list without its destroyed entries.
class GameplayManager : public eng::Component {
public:
    static inline eng::Ref<GameplayManager> Instance;  // the newest hub

    eng::Ref<FloatingNumberSpawner> numberNeedLevelPickaxe;
    eng::Ref<FloatingNumberSpawner> numberMaxBag;
    std::vector<std::shared_ptr<WeaponSO>> weapons;  // for the developer weapon shortcut
    eng::Ref<eng::GameObject> canvasGameOver;        // a canvas group, faded in and out
    std::shared_ptr<TolvaneEngine::InputChannel> inputChannel;
    eng::Ref<eng::Button> btnAddExp;  // developer buttons; any may be unset
    eng::Ref<eng::Button> btnAddCoin;
    eng::Ref<eng::Button> btnSkipTutorial;
    eng::Event<> OnCanvasGameOverClosed;

    void Awake() override;
    void Start() override;

    std::shared_ptr<TolvaneEngine::InputChannel> GetInputChannel() const { return inputChannel; }
    void SetIsFighting(bool fighting) { isFighting = fighting; }
    bool GetIsFighting() const { return isFighting; }
    const std::vector<eng::Ref<eng::GameObject>>& GetFixedEnemyList() const { return FixedEnemyList; }

    void AddCoin();
    void AddExp();
    // Puts a random weapon of `weapons` in the stat sheet; nothing with an empty list.
    void ChangeWeapon();
    // Shows the game-over canvas 3000 ms later, unless it is closed before then.
    void ShowCanvasGameOver();
    // Hides the canvas and drops a show still waiting. Raises OnCanvasGameOverClosed once per
    // game over, so a second close never respawns anyone.
    void CloseCanvasGameOver();
    bool IsGameOverShown() const { return gameOver == GameOver::Shown; }
    // From a death until the canvas closes, whether it shows yet or not.
    bool IsGameOver() const { return gameOver != GameOver::None; }
    eng::Event<>::Handle AddListenerOnCanvasGameOverClosed(std::function<void()> action) {
        return OnCanvasGameOverClosed += std::move(action);
    }
    void RemoveListenerOnCanvasGameOverClosed(eng::Event<>::Handle handle) {
        OnCanvasGameOverClosed -= handle;
    }
    // Rebuilds FixedEnemyList from the live entries of the shared hittable list, in its order.
    void RemoveNullableObject();

private:
    enum class GameOver { None, Pending, Shown };

    eng::Task StartWorld();
    eng::Task RemoveNullableObjectEverySecond();
    eng::Task ShowCanvasGameOverAfterDelay(int request);
    void FadeCanvasGameOver(float alpha);
    void Wire(const eng::Ref<eng::Button>& button, void (GameplayManager::*action)());

    bool isFighting = false;  // the current target is an enemy
    std::vector<eng::Ref<eng::GameObject>> FixedEnemyList;
    GameOver gameOver = GameOver::None;
    int gameOverRequest = 0;  // a waiting show runs only while its request is the latest
};
