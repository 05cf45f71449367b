#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/SkillSO.h"

namespace eng {
class Image;
}

namespace Nimbrel {

// The skill pickup the girl leaves in a dream level's opening: it takes the next skill offer and,
// after a second of standing by, opens its cards; the offer is then gone for the rest of the run.
class FirstReward : public eng::Component {
public:
    std::shared_ptr<SkillSO> skill;
    eng::Ref<eng::GameObject> groupLoading;
    eng::Ref<eng::Image> cooldown;
    bool coolingDown = false;
    float waitTime = 1.0f;
    float radius = 1.5f;
    eng::Ref<eng::GameObject> player;
    std::string id;

    void OnEnable() override;
    void Update() override;

    void Open();
    void RemoveSkill();
    void Activate3d(const std::string& icon);

private:
    bool opened = false;
};

}  // namespace Nimbrel
