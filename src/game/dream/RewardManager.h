#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/SkillOption.h"
#include "game/config/SkillSO.h"

namespace eng {
class CanvasGroup;
class Text;
}  // namespace eng

namespace Nimbrel {

// The skill cards of a dream level: play stops, the options of a skill slide in one by one, the
// player selects one and confirms; the pick is stored in the record for this run.
class RewardManager : public eng::Component {
public:
    static inline eng::Ref<RewardManager> instance;
    static constexpr float kOffScreenX = 1000;
    static constexpr float kArrivingScale = 1.5f;
    static constexpr float kRestHeight = 270;
    static constexpr float kSelectedHeight = 350;
    static constexpr int kCardMilliseconds = 200;

    eng::Ref<eng::Text> txtTitle;
    eng::Ref<eng::Text> txtDesc;
    std::vector<eng::Ref<eng::GameObject>> skillTransform;  // the cards
    eng::Ref<eng::CanvasGroup> uiSkill;
    eng::Ref<eng::GameObject> buttonChoose;
    std::optional<SkillOption> skillOption;
    std::shared_ptr<SkillSO> skillSO;

    void Awake() override;

    void InitRewardSkill(std::shared_ptr<SkillSO> pilihanSkill);
    void Click(const SkillOption& skill, eng::GameObject& aa, std::shared_ptr<SkillSO> skills);
    void Choose();
    void StabilizeAll(eng::GameObject* tt);
    bool IsOpen() const { return open; }

private:
    eng::Task DealCards(std::shared_ptr<SkillSO> pilihanSkill);
    bool open = false;
};

}  // namespace Nimbrel
