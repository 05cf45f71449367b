#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/config/SkillSO.h"

// A gate of a dream level: shows the offer it drew from the level's lists; walking into it
// records the choice and leads on to the next map.
class ExitGate : public eng::Component {
public:
    std::string id;
    std::shared_ptr<SkillSO> skill;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;

    void Refresh();
    void RemoveReward();
    void RemoveSkill();
};
