#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/SkillSO.h"

namespace eng {
class Image;
}

// A reward pickup of a dream level: shows and, after a second of standing by, grants the reward
// kind the record holds (a boss drop grants nothing), then raises the exit gates.
class Reward3D : public eng::Component {
public:
    static inline eng::Ref<Reward3D> list;

    std::string ID;
    bool isDropBoss = false;
    eng::Ref<eng::GameObject> groupLoading;
    eng::Ref<eng::Image> cooldown;
    bool coolingDown = false;
    float waitTime = 1.0f;
    float radius = 1.5f;
    eng::Ref<eng::GameObject> player;
    std::shared_ptr<SkillSO> skill;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void Open();
    void Activate3d(const std::string& icon);

private:
    bool opened = false;
};
