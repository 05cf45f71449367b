#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIParticleEmitter.h"

namespace Nimbrel {

// The home's unlock celebration: a dark item with a lock shakes, the lock bursts, the item lights
// up with twinkling stars under a ribbon and a line of text, and a tap on the close button moves
// on. It reveals a newly reached dream map or difficulty grade when the home opens, and runs the
// "New Feature" sequence (weapon, relic, then the dream home's areas) after the home tutorial.
// One reveal at a time: one asked for while another is open waits for it to close. The close
// button is pressable only once a burst has wired it, and each tap takes one step.
class AnimUnlocked : public eng::Component {
public:
    static inline eng::Ref<AnimUnlocked> instance;

    static constexpr float kShakeSeconds = 2;
    static constexpr float kShakeStrength = 90;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kLockScale = 1.5f;
    static constexpr int kBurstMilliseconds = 1500;
    static constexpr int kWireMilliseconds = 500;
    static constexpr int kFlyMilliseconds = 500;
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kShowSeconds = 0.2f;
    static constexpr float kTwinkleSeconds = 0.5f;
    static constexpr float kTapPulse = 1.1f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr int kFeatureGems = 2;

    // Where the weapon and the relic fly when their reveal closes: a widget's place, or the screen
    // point of a world object.
    eng::Ref<eng::GameObject> weaponTarget;
    eng::Ref<eng::GameObject> relicTarget;
    eng::Ref<eng::CanvasGroup> animUnlocked;  // the overlay
    eng::Ref<eng::GameObject> ribbon, relic, weapon, map, difficulty, txtUnlocked, tap, buttonClose;
    eng::Ref<eng::UIParticleEmitter> burstAnim;
    bool isMapAnim = false;
    bool isDifficultyAnim = false;

    void Awake() override;
    void Start() override;

    // "New Feature": two gems, then the weapon reveal.
    void Unlock();
    // The weapon flies to its menu; the relic reveal follows.
    void TapUnlockRelic();
    // The relic flies to its menu, the overlay closes and the dream home's areas open.
    void Close();
    // "map" reveals the map item, anything else the difficulty item.
    void RunAnimUnlockMapOrDiff(const std::string& what);
    void AnimUnlockMapDifficulty(eng::GameObject* item);
    void CloseAnim(eng::GameObject* item);

    // The ribbon label for a dream map index: "MAP I" to "MAP III", empty for any other.
    static std::string MapName(int playerMap);
    // Whether the close button takes a tap now.
    bool CloseReady() const;
    bool IsOpen() const { return open; }

private:
    void LookUpChildren();
    void ShowPendingReveal();
    // Runs `reveal` now, or once the open reveal has closed.
    void RunOrWait(std::function<void()> reveal);
    void Closed();
    void ShowOverlay(bool shown);
    void HideCaptions();
    void SetRibbonLabel(const std::string& text);
    void SetUnlockedText(const std::string& text);
    // The close button takes no tap until `step` is wired to it.
    void Disarm();
    void Arm(std::function<void()> step);
    eng::Task LockBurst(eng::Ref<eng::GameObject> item, std::optional<std::string> text,
                        std::function<void()> next);
    eng::Task FlyAway(eng::Ref<eng::GameObject> item, eng::Ref<eng::GameObject> target);
    eng::Task TapUnlockRelicSteps();
    eng::Task CloseSteps();
    void Hide(eng::GameObject* item);

    std::deque<std::function<void()>> waiting;
    bool open = false;
};

}  // namespace Nimbrel
