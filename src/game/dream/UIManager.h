#pragma once
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/TolvaneEngine/Scripts/Actors/InputChannel.h"

namespace eng {
class VirtualCamera;
class WorldLabel;
}  // namespace eng

namespace Nimbrel {

// The home's dream side: clears the run when the home opens, switches between the real home and
// the dream home with a camera move, loads the level and plays the scene's music. In a level it
// only plays the battle music.
class UIManager : public eng::Component {
public:
    static inline eng::Ref<UIManager> Instance;
    static constexpr int kLow = 10;
    static constexpr int kHigh = 11;
    static constexpr int kSwitchMilliseconds = 1000;
    static constexpr int kCheatAmount = 9999;

    std::shared_ptr<TolvaneEngine::InputChannel> inputChannel;
    eng::Ref<eng::GameObject> RealHome;
    eng::Ref<eng::GameObject> DreamHome;
    eng::Ref<eng::GameObject> player;
    eng::Ref<eng::VirtualCamera> vcam;
    eng::Ref<eng::VirtualCamera> botcam;
    eng::Ref<eng::WorldLabel> textStart;
    bool transition = false;
    bool fromDream = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    eng::Task toDreamHome(bool isGo);
    eng::Task NextWithTutorial(bool isGo);
    void ForceDream();
    void GoToScene(const std::string& sceneName);
    void ShowPanel(eng::GameObject& panel);
    void HidePanel(eng::GameObject& panel);
    void CheatAdd();

private:
    void StopPlayer();
    void CrossFade(const char* state);
    void ShowHomes(bool dream);
};

}  // namespace Nimbrel
