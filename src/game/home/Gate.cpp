#include "game/home/Gate.h"

#include <algorithm>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/PauseOwner.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/combat/RES.h"
#include "game/core/DATA.h"
#include "game/core/GameplayManager.h"
#include "game/home/MaterialScript/FloatingNumber.h"
#include "game/home/MaterialScript/MaterialBase.h"
#include "game/home/MaterialScript/MaterialController.h"
#include "game/meta/LevelUpManager.h"
#include "game/meta/WeaponManager.h"

namespace Nimbrel {

namespace {

constexpr float kLineHeight = 0.2f;
constexpr float kHintHeight = 2;
constexpr float kPushSeconds = 0.2f;
constexpr float kFadeSeconds = 0.2f;
constexpr float kFirstClearSeconds = 0.2f;
constexpr float kClearEverySeconds = 0.3f;
constexpr int kClearDelayMilliseconds = 200;

eng::Vector3 Raised(eng::Vector3 position) {
    return position + eng::Vector3(0, kLineHeight, 0);
}

}  // namespace

void Gate::Start() {
    HasReach();
    if (LevelUpManager::Instance)
        claimListener = LevelUpManager::Instance->AddListenerClaim([self = eng::Ref<Gate>(this)] {
            if (self) self->HasReach();
        });
    if (WeaponManager::Instance)
        upgradeListener = WeaponManager::Instance->AddListenerUpgrade([self = eng::Ref<Gate>(this)] {
            if (self) self->HasReach();
        });
    if (textLevel) textLevel->text = "Level " + std::to_string(level);
    StartTask(ClearSurroundings());
    lineRenderer = GetComponent<eng::LineRenderer>();
}

void Gate::OnDestroy() {
    if (LevelUpManager::Instance && claimListener)
        LevelUpManager::Instance->RemoveListenerClaim(claimListener);
    if (WeaponManager::Instance && upgradeListener)
        WeaponManager::Instance->RemoveListenerUpgrade(upgradeListener);
}

int Gate::EquippedPower() const {
    const auto pickaxe = DATA::d ? DATA::d->FindActiveWeaponSO() : nullptr;
    return pickaxe ? pickaxe->miningPower : 0;
}

int Gate::World() const {
    return DATA::d ? DATA::d->playerData.playerWorld : 0;
}

// The line and the label wait for the pickaxe the gate itself asks for at its entry.
void Gate::HasReach() {
    if (unlocked || !DATA::d) return;
    if (DATA::d->playerData.level < level || EquippedPower() <= EntryThreshold(World())) return;
    unlocked = true;
    if (textLevel) textLevel->gameObject().SetActive(false);
}

void Gate::Update() {
    RenderLine();
}

void Gate::RenderLine() {
    if (!unlocked || !lineRenderer) return;
    const eng::GameObject* player =
        MaterialController::Instance ? MaterialController::Instance->Player() : nullptr;
    if (!player) return;
    lineRenderer->SetPositionCount(2);
    lineRenderer->SetPosition(0, Raised(transform().position()));
    lineRenderer->SetPosition(1, Raised(player->transform().position()));
}

eng::Task Gate::ClearSurroundings() {
    co_await eng::WaitForSeconds(kFirstClearSeconds);
    while (true) {
        StartTask(RemoveNearestItem());
        co_await eng::WaitForSeconds(kClearEverySeconds);
    }
}

eng::Task Gate::RemoveNearestItem() {
    co_await eng::Delay(kClearDelayMilliseconds);
    if (!GameplayManager::Instance) co_return;
    std::vector<eng::Ref<eng::GameObject>> near;
    for (const eng::Ref<eng::GameObject>& entry : GameplayManager::Instance->GetFixedEnemyList())
        if (entry && entry->GetComponent<MaterialBase>() &&
            eng::Distance(entry->transform().position(), transform().position()) <= kClearRadius)
            near.push_back(entry);
    for (const eng::Ref<eng::GameObject>& node : near) {
        RES::EnemyList()->Remove(node);
        eng::Object::Destroy(node.get());
    }
}

void Gate::OnCollisionEnter(eng::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag("Player")) return;
    const int world = World();
    if (world == 2)
        CheckMap2();
    else if (world == 1)
        CheckMap1();
}

void Gate::CheckMap1() {
    if (EquippedPower() > EntryThreshold(1))
        ShowPanelNext();
    else
        ShowMessageMiningPower(EntryThreshold(1) + 1);
}

void Gate::CheckMap2() {
    if (EquippedPower() > EntryThreshold(2))
        ShowPanelNext();
    else
        ShowMessageMiningPower(EntryThreshold(2) + 1);
}

void Gate::ShowMessageMiningPower(int power) {
    const eng::Vector3 gate = transform().position();
    const auto pickaxe = DATA::FindWeaponSOAccordingMiningPower(power);
    // Without its definition the hint still names the level, without a picture.
    const int shown = pickaxe ? pickaxe->miningPower + 1 : power + 1;
    if (GameplayManager::Instance && GameplayManager::Instance->numberNeedLevelPickaxe)
        FloatingNumber::SetIcon(GameplayManager::Instance->numberNeedLevelPickaxe->Spawn(
                                    {gate.x, kHintHeight, gate.z}, "Level " + std::to_string(shown)),
                                pickaxe ? pickaxe->icon : "");

    eng::GameObject* player = MaterialController::Instance ? MaterialController::Instance->Player() : nullptr;
    if (!player) return;
    const eng::Vector3 at = player->transform().position();
    eng::Vector3 away = at - gate;
    away.y = 0;
    if (glm::length(away) < 1e-4f) return;
    eng::Tween::Move(player->transform(), at + eng::Normalized(away) * kPushBack, kPushSeconds);
}

void Gate::ShowPanelNext() {
    eng::PauseOwner::Request(*this, 0);
    ShowPanel(true);
}

void Gate::ClosePanelNext() {
    eng::PauseOwner::Release(*this);
    ShowPanel(false);
}

void Gate::ShowPanel(bool show) {
    panelOpen = show;
    auto* group = GatePanel ? GatePanel->GetComponent<eng::CanvasGroup>() : nullptr;
    if (!group) return;
    eng::Tweens::Kill(*group);
    eng::Tween::Fade(*group, show ? 1.0f : 0.0f, kFadeSeconds).SetUpdate(true);
    group->blocksRaycasts = show;
    group->interactable = show;
}

void Gate::LoadNextScene() {
    if (loading || !DATA::d) return;
    if (!eng::SceneManager::Has(NextScene)) {
        eng::Log::Error("Gate: scene '" + NextScene + "' is not in the build; staying here");
        ClosePanelNext();
        return;
    }
    loading = true;
    PlayerData& record = DATA::d->playerData;
    // Never lower: a player past the new world's first level keeps theirs.
    if (NextScene == "Gameplay 2") {
        record.level = std::max(record.level, 10);
        ResetCamp();
    } else if (NextScene == "Gameplay 3") {
        record.level = std::max(record.level, 20);
        ResetCamp();
    }
    DATA::d->SaveData();
    eng::PauseOwner::Release(*this);
    eng::SceneManager::LoadSceneAsync(NextScene);
}

void Gate::ResetCamp() {
    if (!DATA::d) return;
    PlayerData& record = DATA::d->playerData;
    const PlayerData fresh = PlayerData::CreateNew(record.playerSeed);
    record.requestData.clear();
    record.hasilOlah.clear();
    record.storagesBaseCamp.clear();
    record.levelBaseCamp = fresh.levelBaseCamp;
    record.forgeMultiplier = fresh.forgeMultiplier;
    record.capacityHasilOlah = fresh.capacityHasilOlah;
}

}  // namespace Nimbrel
