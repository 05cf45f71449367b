#include "game/dream/ExitGate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/DATA.h"
#include "game/core/SFXManager.h"
#include "game/dream/LevelManager.h"
#include "game/dream/OfferTable.h"

void ExitGate::OnEnable() {
    Refresh();
}

void ExitGate::Refresh() {
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    if (!level) return;
    id = level->GetNextGateID();
    const OfferTable::Row* row = OfferTable::Match(id, OfferTable::Rows());
    if (!row) return;  // no word of the table: the icons stay as they are
    OfferTable::Activate3d(gameObject(), row->icon);
    skill = OfferTable::LoadSkill(row);
}

void ExitGate::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    // A second gate touched in the frame the first led on starts no second level.
    if (!level || level->MapChangedThisFrame()) return;
    SFXManager::PlayIfAny("GoGate");
    const std::string base = OfferTable::BaseName(id);
    if (std::ranges::find(level->listAllSkill, base) != level->listAllSkill.end()) {
        level->lastSkill = id;
        level->chooseSkill = true;
    } else {
        level->lastReward = id;
        level->chooseSkill = false;
    }
    // The next map's pickup grants what this gate offered.
    const OfferTable::Row* row = OfferTable::Match(id, OfferTable::Rows());
    if (DATA::d) {
        DATA::d->playerData.rewardChosen = row ? row->kind : RewardChosen::none;
        DATA::d->SaveData();
    }
    level->NextMap();
}

void ExitGate::RemoveReward() {
    if (Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get())
        std::erase(level->listReward, id);
}

void ExitGate::RemoveSkill() {
    if (Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get())
        std::erase(level->listSkill, id);
}
