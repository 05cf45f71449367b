/*
 * Draws one skill from LevelManager when enabled, shows its icon, and lets PickupRing decide,
 * frame by frame, when Open hands the skill to RewardManager.
 */
#include "game/dream/FirstReward.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/dream/LevelManager.h"
#include "game/dream/OfferTable.h"
#include "game/dream/PickupRing.h"
#include "game/dream/RewardManager.h"

namespace Nimbrel {

void FirstReward::OnEnable() {
    player = eng::GameObject::FindWithTag("Player");
    eng::Log::Info("FirstReward requesting NextSkill");
    if (LevelManager* level = LevelManager::Instance.get()) {
        id = level->GetNextSkill();
        level->lastSkill = id;
    }
    const OfferTable::Row* row = OfferTable::Match(id, OfferTable::SkillRows());
    Activate3d(row ? std::string(row->icon) : std::string());
    skill = OfferTable::LoadSkill(row);
    OfferTable::Spin(gameObject());
}

void FirstReward::Activate3d(const std::string& icon) {
    OfferTable::Activate3d(gameObject(), icon);
}

void FirstReward::Update() {
    // Until a tagged player is found the ring does not run; the frame that looks for one still
    // returns early.
    if (!player) {
        player = eng::GameObject::FindWithTag("Player");
        return;
    }
    if (PickupRing::Step(gameObject(), player, groupLoading, cooldown, coolingDown, waitTime, radius)) Open();
}

void FirstReward::Open() {
    // Keeps one pickup from opening two sets of cards.
    if (opened) return;
    opened = true;
    if (skill && RewardManager::instance)
        RewardManager::instance->InitRewardSkill(skill);
    else
        eng::Log::Warning("FirstReward: offer '" + id + "' has no skill definition; removed unopened");
    // The draw took the id from the level's working list only; erasing it from listSkill keeps the
    // next InitLevel from bringing it back.
    RemoveSkill();
    Destroy(gameObject());
}

void FirstReward::RemoveSkill() {
    if (LevelManager* level = LevelManager::Instance.get()) std::erase(level->listSkill, id);
}

}  // namespace Nimbrel
