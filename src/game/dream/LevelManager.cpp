/*
 * Drives a dream run from map to map. Awake loads the map set and shuffles the offers; Start sets
 * up the first map and begins a repeated check. SelesaiDialog summons the first wave, and
 * CheckEnemy, reading currentWave, designedWave and isSummoning, then summons the rest or calls
 * ClearMap. A gate calls NextMap, which moves the player and runs InitLevel and SelesaiDialog
 * again in that order. The player's death reaches ShowGameover through a listener, and isGameOver
 * holds off a second ending.
 */
#include "game/dream/LevelManager.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "engine/anim/Animator.h"
#include "engine/assets/Prefabs.h"
#include "engine/assets/Resources.h"
#include "engine/async/Awaiters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/TolvaneEngine/Scripts/Actors/HumanoidAnimationManager.h"
#include "game/TolvaneEngine/Scripts/Actors/TolvaneMover.h"
#include "game/combat/EnemyAgent.h"
#include "game/combat/HealthSystem.h"
#include "game/combat/RES.h"
#include "game/combat/Shield.h"
#include "game/combat/Spawner.h"
#include "game/core/CurrencyUI.h"
#include "game/core/DATA.h"
#include "game/core/LifetimeCounters.h"
#include "game/core/Notice.h"
#include "game/core/PanelChildren.h"
#include "game/core/SFXManager.h"
#include "game/core/ShuffleListExtension.h"
#include "game/dream/Arrow.h"
#include "game/dream/DreamProgress.h"
#include "game/dream/ExitGate.h"
#include "game/dream/LastStand.h"
#include "game/dream/OfferTable.h"

namespace Nimbrel {

namespace {

constexpr float kPanelFadeSeconds = 0.2f;
constexpr float kGirlWalkTo = 40;
constexpr float kGirlWalkSeconds = 29;
constexpr float kGirlMove = 0.8f;
constexpr float kFirstRewardHeight = 1;
constexpr int kLandingMilliseconds = 1500;

bool IsBlank(const std::string& text) {
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

void HideArrow(const eng::Ref<eng::GameObject>& arrow) {
    if (!arrow) return;
    if (auto* guide = arrow->GetComponent<Arrow>()) guide->Deactivate();
}

}  // namespace

// Instance and the offer lists are set here because ExitGate and FirstReward draw through them as
// soon as they are enabled. A wave left unset in the map set keeps the prefab list this component
// already has.
void LevelManager::Awake() {
    isLevelStarted = false;
    Instance = this;
    LoadMapSet();
    if (detailMap) {
        maps = detailMap->maps;
        if (detailMap->normalEnemies) enemyPrefabs = detailMap->normalEnemies->enemys;
        if (detailMap->miniBoss) miniBossPrefabs = detailMap->miniBoss->enemys;
        if (detailMap->boss) bossPrefabs = detailMap->boss->enemys;
    }
    PrepareSkillAndReward();
}

// Returns the index of the existing set closest to wanted, or -1 when there is none. With Map0,
// Map1 and Map2, a wanted 5 gives 2; on a tie the set listed first stays.
int LevelManager::NearestMapSet(int wanted) {
    int nearest = -1;
    for (const std::string& file : eng::Resources::List("Map")) {
        // Accepts "Map" plus one to three characters, so stoi below gets at most 999 and cannot
        // overflow.
        if (file.rfind("Map", 0) != 0 || file.size() <= 3 || file.size() > 6) continue;
        const std::string digits = file.substr(3);
        if (!std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c) != 0; })) continue;
        const int index = std::stoi(digits);
        if (nearest < 0 || std::abs(index - wanted) < std::abs(nearest - wanted)) nearest = index;
    }
    return nearest;
}

void LevelManager::LoadMapSet() {
    const int wanted = DATA::d ? DATA::d->playerData.playerMap : 0;
    const int nearest = NearestMapSet(wanted);
    if (nearest < 0) {
        eng::Log::Error("LevelManager: no map set under Map/");
        return;
    }
    if (nearest != wanted)
        eng::Log::Warning("Dream map " + std::to_string(wanted) + " is not authored; playing Map" +
                          std::to_string(nearest));
    detailMap = eng::Resources::Load<LevelSO>("Map/Map" + std::to_string(nearest));
    if (DATA::d) {
        const int grade = DATA::d->playerData.difficulty;
        if (CurrencyUI::GetNameDifficulty(grade) == "Unknowns")
            eng::Log::Warning("Dream difficulty " + std::to_string(grade) + " is not authored");
    }
}

// Builds the run's offers in kPasses rounds, each shuffled on its own. Names A and B over two
// rounds may give B0, A0, A1, B1; A0 next to A1 is the kind of repeat that Take skips. The round
// number keeps the ids of different rounds apart, so RemoveSkill and RemoveReward leave the other
// rounds' copies in place.
void LevelManager::PrepareSkillAndReward() {
    listSkill.clear();
    listReward.clear();
    for (int pass = 0; pass < kPasses; ++pass) {
        std::vector<std::string> skills = listAllSkill;
        std::vector<std::string> rewards = listAllReward;
        ShuffleListExtension::Shuffle(skills);
        ShuffleListExtension::Shuffle(rewards);
        for (const std::string& name : skills) listSkill.push_back(name + std::to_string(pass));
        for (const std::string& name : rewards) listReward.push_back(name + std::to_string(pass));
    }
    // Gates enabled with the scene draw before the first level is set up.
    listCurrentSkill = listSkill;
    listCurrentReward = listReward;
}

void LevelManager::Start() {
    if (bossIndicator) bossIndicator->SetActive(false);
    playerData = RES::PlayerData();
    // Each run starts with one revive when the sheet has one, and the level's own dice.
    playerData->isLastStandActive = playerData->lastStand > 0;
    playerData->fatefulCount = fatefulDice;
    playerData->isFatefulActive = fatefulDice > 0;
    InitLevel();
    StartTask(CheckRepeatedly());
    ShowDice();
    if (CurrencyUI::currencyUI) {
        CurrencyUI::currencyUI->SetDiffStatus(true);
        const int map = DATA::d ? DATA::d->playerData.playerMap : 0;
        CurrencyUI::currencyUI->SetMapLevelStatus(true, map, currentMapCount);
    }
}

eng::Task LevelManager::CheckRepeatedly() {
    while (true) {
        CatchFall();
        CheckEnemy();
        co_await eng::WaitForSeconds(kCheckSeconds);
    }
}

void LevelManager::ShowDice() {
    if (!panelRefreshExitGate || !playerData) return;
    panelRefreshExitGate->SetActive(playerData->isFatefulActive);
    if (!playerData->isFatefulActive) return;
    if (eng::Text* count = PanelChildren::Component<eng::Text>(panelRefreshExitGate.get(), "status/txt"))
        count->text = std::to_string(playerData->fatefulCount);
}

// Prepares the map numbered currentMapCount and spawns nothing. The working lists are refilled
// from the run's lists, so offers drawn but not taken return, while erased ones stay out.
void LevelManager::InitLevel() {
    listCurrentReward = listReward;
    listCurrentSkill = listSkill;
    lastGateId.clear();
    if (!playerData) playerData = RES::PlayerData();
    if (currentPlayer && playerData->healPerLevel > 0)
        if (auto* health = currentPlayer->GetComponent<HealthSystem>())
            health->RestoreHeal(playerData->healPerLevel);
    ShowDice();
    RES::PlayerData()->LoadStats();
    if (currentPlayer)
        if (auto* shield = currentPlayer->GetComponent<Shield>()) shield->criticalGuardUsed = false;
    const int m = currentMapCount;
    const int n = detailMap ? detailMap->MapCount : 0;
    const int b = detailMap ? detailMap->MiniBossCount : 0;
    const int minWave = detailMap ? detailMap->minWave : 1;
    const int maxWave = detailMap ? detailMap->maxWave : 1;
    // For ordinary waves designedWave is both the number of waves and the enemies in each: 3 means
    // three waves of three. With n = 10 and b = 4, maps 0, 3, 7 and 9 get 1, maps 1, 2 and 4 get
    // minWave, and 5, 6 and 8 draw at random. Range excludes its upper bound, so 2 and 4 give 2 or
    // 3. The test b != 0 guards the remainder against division by zero.
    if (m == 0 || m == n - 1 || (m >= 1 && b != 0 && (m + 1) % b == 0))
        designedWave = 1;
    else if (1 <= m && m <= b)
        designedWave = minWave;
    else
        designedWave = maxWave <= minWave ? minWave : eng::Random::Range(minWave, maxWave);
    eng::Log::Info("current map count = " + std::to_string(m));
    if (CurrencyUI::currencyUI)
        CurrencyUI::currencyUI->SetMapLevelStatus(true, DATA::d ? DATA::d->playerData.playerMap : 0,
                                                  currentMapCount);
    HideArrow(arrow);
    isLevelStarted = true;
}

// Plays the girl's scene: after 2.7 seconds of waits the pickup appears where she stands and she
// walks off.
eng::Task LevelManager::RunOpening() {
    eng::Transform* girl = currentMaps ? currentMaps->transform().Find("GirlPoint") : nullptr;
    if (GirlCam && girl) GirlCam->follow = &girl->gameObject();
    co_await eng::Delay(200);
    if (GirlCam) GirlCam->priority = kGirlCamPriority;
    co_await eng::Delay(1000);
    co_await eng::Delay(1500);
    // Looked up again because the map may have been swapped or destroyed during the waits.
    girl = currentMaps ? currentMaps->transform().Find("GirlPoint") : nullptr;
    if (girl) {
        eng::Vector3 at = girl->position();
        if (eng::GameObject* reward = eng::Instantiate("Reward/FirstReward", at)) {
            at.y = kFirstRewardHeight;
            reward->transform().SetLocalPosition(at);
        }
        if (girl->childCount() > 0)
            if (auto* animator = girl->GetChild(0).gameObject().GetComponent<eng::Animator>())
                animator->SetFloat("Move", kGirlMove);
        // The walk of 29 seconds is not awaited: the task ends half a second later, and the camera
        // lets go of her first.
        eng::Tween::LocalMoveX(*girl, kGirlWalkTo, kGirlWalkSeconds);
    }
    if (GirlCam) GirlCam->follow = nullptr;
    co_await eng::Delay(500);
}

// Starts the fight on the current map and needs InitLevel first, since the wave summon reads
// designedWave. The last map gets one boss, the others an ordinary wave. Without a map set last is
// 0, so map 0 counts as the last.
void LevelManager::SelesaiDialog() {
    const int last = detailMap ? detailMap->MapCount - 1 : 0;
    if (currentMapCount == last)
        StartTask(SummonMiniBoss(bossPrefabs));
    else
        StartTask(SummonEnemy());
    RestartExitGate();
    HideArrow(arrow);
}

eng::Task LevelManager::End1() {
    co_await eng::Delay(2000);
}

eng::Vector3 LevelManager::SpawnPosition(eng::Transform& point) const {
    const float dx = eng::Random::Range(-kSpawnJitter, kSpawnJitter);
    const float dz = eng::Random::Range(-kSpawnJitter, kSpawnJitter);
    const eng::Vector3 at = point.position();
    return {at.x - dx, kSpawnHeight, at.z - dz};
}

void LevelManager::Join(eng::GameObject& enemy) const {
    // A dream enemy fights to the end: it never leaves because the player is far.
    if (auto* brain = enemy.GetComponent<EnemyAgent>())
        brain->waitTime = std::numeric_limits<float>::infinity();
    // LiveEnemies counts this list, so an enemy left out of it would let the map clear while it
    // still fights.
    if (Spawner::instance) Spawner::instance->EnemySpawned.emplace_back(&enemy);
}

// Summons one wave. The first (w of 0) appears without waits or effects; later ones wait 250 ms,
// show an effect on each spot, wait 750 ms, switch the enemies on and drop the effects 250 ms
// later.
eng::Task LevelManager::SummonEnemy() {
    const int w = currentWave;
    // Set before any wait, so the repeated check does not start the same wave again while no enemy
    // is alive yet.
    isSummoning = true;
    if (levelIndicator) levelIndicator->text = std::to_string(w + 1);
    if (w >= 1) co_await eng::Delay(250);
    std::vector<eng::Ref<eng::GameObject>> enemies;
    std::vector<eng::Ref<eng::GameObject>> effects;
    if (currentWave < designedWave && !enemyPrefabs.empty()) {
        std::vector<eng::Transform*> points;
        if (eng::Transform* spawns = currentMaps ? currentMaps->transform().Find("EnemySpawns") : nullptr)
            points = spawns->children();
        for (int i = 0; i < designedWave; ++i) {
            if (points.empty()) {
                eng::Log::Warning("LevelManager: the map has fewer spawn points than its wave of " +
                                  std::to_string(designedWave));
                break;
            }
            const std::string& prefab =
                enemyPrefabs[eng::Random::Range(0, static_cast<int>(enemyPrefabs.size()))];
            const int pick = eng::Random::Range(0, static_cast<int>(points.size()));
            const eng::Vector3 at = SpawnPosition(*points[pick]);
            if (w >= 1 && !summonFx.empty())
                if (eng::GameObject* fx = eng::Instantiate(summonFx, at, eng::Euler(-90, 0, 0)))
                    effects.emplace_back(fx);
            if (eng::GameObject* enemy = eng::Instantiate(prefab, at)) {
                enemy->SetActive(false);
                enemies.emplace_back(enemy);
            }
            // A used point leaves the list, so no two enemies of a wave share one; when the points
            // run out the wave is smaller.
            points.erase(points.begin() + pick);
        }
    }
    if (w >= 1) co_await eng::Delay(750);
    for (const auto& enemy : enemies)
        if (enemy) {
            enemy->SetActive(true);
            Join(*enemy);
        }
    if (w >= 1) co_await eng::Delay(250);
    for (const auto& fx : effects)
        if (fx) Destroy(*fx);
    // The flag falls and the count rises with no wait between, so the check cannot see one without
    // the other. The count rises even when nothing was spawned, which lets an empty wave pass
    // instead of stalling the map.
    isSummoning = false;
    ++currentWave;
}

eng::Task LevelManager::SummonMiniBoss(std::vector<std::string> templates) {
    isSummoning = true;
    if (levelIndicator) levelIndicator->text = std::to_string(currentWave + 1);
    std::vector<eng::Transform*> points;
    if (eng::Transform* spawns = currentMaps ? currentMaps->transform().Find("EnemySpawns") : nullptr)
        points = spawns->children();
    eng::Ref<eng::GameObject> fx;
    eng::Vector3 at{0, kSpawnHeight, 0};
    if (!points.empty()) {
        at = SpawnPosition(*points[eng::Random::Range(0, static_cast<int>(points.size()))]);
        if (!summonFx.empty()) fx = eng::Instantiate(summonFx, at, eng::Euler(-90, 0, 0));
    }
    co_await eng::Delay(1500);
    if (!templates.empty() && !points.empty()) {
        const std::string& prefab = templates[eng::Random::Range(0, static_cast<int>(templates.size()))];
        if (eng::GameObject* boss = eng::Instantiate(prefab, at)) {
            boss->SetName("Boss");
            boss->transform().SetLocalScale(eng::Vector3(kBossScale));
            Join(*boss);
        }
    }
    co_await eng::Delay(500);
    if (fx) Destroy(*fx);
    isSummoning = false;
    ++currentWave;
}

int LevelManager::LiveEnemies() const {
    if (!Spawner::instance) return 0;
    return static_cast<int>(std::ranges::count_if(Spawner::instance->EnemySpawned, [](const auto& enemy) {
        if (!enemy) return false;
        const auto* brain = enemy->template GetComponent<EnemyAgent>();
        return brain && !brain->IsDead();
    }));
}

// Moves the fight on when nobody is alive. With designedWave 2, the first summon ends at
// currentWave 1, the death of its enemies starts the second, and at 2 the map clears. A
// currentWave of 0 is left to SelesaiDialog.
void LevelManager::CheckEnemy() {
    const int live = LiveEnemies();
    if (currentWave < designedWave && live == 0 && !isSummoning && currentWave != 0) {
        StartTask(SummonEnemy());
        return;
    }
    // mapCleared makes this happen once per map; isGameOver keeps a map from being cleared behind
    // the revive offer or the defeat panel.
    if (!mapCleared && currentWave >= designedWave && currentWave > 0 && live == 0 && !isSummoning &&
        !isGameOver)
        ClearMap();
}

// The last-map test comes before the map 0 test, so a run of a single map ends in victory instead
// of raising gates. Maps in between get a reward pickup at "Hint", or at the world origin without
// one, and the arrow.
void LevelManager::ClearMap() {
    mapCleared = true;
    LifetimeCounters::Add(&LifetimeStats::completeMapCount);
    const int last = detailMap ? detailMap->MapCount - 1 : 0;
    eng::Log::Info("Map " + std::to_string(currentMapCount) + " cleared");
    if (currentMapCount >= last) {
        ShowGameover(true);
        return;
    }
    if (currentMapCount == 0) {
        SetGates(0, kGateRiseSeconds);
        return;
    }
    eng::Transform* hint = currentMaps ? currentMaps->transform().Find("Hint") : nullptr;
    const eng::Vector3 at = hint ? hint->position() : eng::Vector3(0);
    if (!rewardPrefab.empty()) eng::Instantiate(rewardPrefab, at);
    isRewardSpawn = true;
    if (arrow)
        if (auto* guide = arrow->GetComponent<Arrow>()) guide->Activate();
}

std::string LevelManager::GetNextGateID() {
    if (eng::Random::value() <= 0.5f) {
        eng::Log::Info("GetNextGateID requesting NextSkill");
        return GetNextSkill();
    }
    return GetNextReward();
}

// Removes and returns the front id, passing over one that repeats the last draw. With lastGateId
// "A", a front "A1" is dropped and the next id, say "B0", is returned. The redraw happens once and
// is not compared again; the dropped id comes back when the working list is refilled.
std::string LevelManager::Take(std::vector<std::string>& list, const char* kind) {
    auto first = [&list] {
        if (list.empty()) return std::string();
        std::string id = list.front();
        list.erase(list.begin());
        return id;
    };
    std::string id = first();
    // The blank test is needed because find matches an empty string at 0, which would skip the
    // first id after each clearing of lastGateId.
    if (!IsBlank(lastGateId) && id.find(lastGateId) != std::string::npos) {
        eng::Log::Info("Same gate id: " + lastGateId + " with " + kind + ": " + id);
        id = first();
        eng::Log::Info(std::string("New ") + kind + ": " + id);
    }
    lastGateId = OfferTable::BaseName(id);
    return id;
}

std::string LevelManager::GetNextSkill() {
    return Take(listCurrentSkill, "skill");
}

std::string LevelManager::GetNextReward() {
    return Take(listCurrentReward, "reward");
}

// Spends one die and redraws the offers of the gates found by tag. The lists are refilled before
// the gates refresh, since each Refresh draws from them; with no dice left only the notice
// appears.
void LevelManager::RefreshGate() {
    if (!playerData) playerData = RES::PlayerData();
    if (playerData->fatefulCount <= 0) {
        if (Notice::notice) Notice::notice->NotifUp("Notice!", "Your fateful dice is up!");
        return;
    }
    SFXManager::PlayIfAny("RefreshGate");
    --playerData->fatefulCount;
    if (eng::Text* count = PanelChildren::Component<eng::Text>(panelRefreshExitGate.get(), "status/txt"))
        count->text = std::to_string(playerData->fatefulCount);
    listCurrentReward = listReward;
    listCurrentSkill = listSkill;
    lastGateId.clear();
    for (eng::GameObject* gate : eng::GameObject::FindGameObjectsWithTag("ExitGate"))
        if (auto* exit = gate->GetComponent<ExitGate>()) exit->Refresh();
}

void LevelManager::RestartExitGate() {
    SetGates(kSunkGateHeight, 0);
}

void LevelManager::SetGates(float localHeight, float seconds) {
    for (eng::GameObject* gate : eng::GameObject::FindGameObjectsWithTag("ExitGate")) {
        eng::Transform& at = gate->transform();
        if (seconds <= 0) {
            eng::Vector3 local = at.localPosition();
            local.y = localHeight;
            at.SetLocalPosition(local);
        } else {
            eng::Tween::LocalMoveY(at, localHeight, seconds);
        }
    }
}

// Ends the run or offers the revive. A win saves the map or grade it opened. A fall with the
// revive active hands over to LastStand and returns before the death is saved, with isGameOver
// held until Revive clears it; without the revive, isDead is saved and the panel says so.
void LevelManager::ShowGameover(bool isWin) {
    if (isGameOver) return;  // one end per fall; hits under the revive offer start no second
    RES::InputChannel()->IsActive = false;
    std::string title;
    if (isWin) {
        SFXManager::PlayIfAny("Victory");
        title = "VICTORY!";
        // Saved before the way home, so the next map or grade is kept even if the game stops here.
        if (DATA::d && DreamProgress::AdvanceAfterVictory(DATA::d->playerData)) DATA::d->SaveData();
    } else if (RES::PlayerData()->isLastStandActive && LastStand::instance) {
        isGameOver = true;
        LastStand::instance->InitLastStand();
        return;
    } else {
        title = "DEFEATED!";
    }
    isGameOver = true;
    if (!isWin && DATA::d) {
        DATA::d->playerData.isDead = true;
        DATA::d->SaveData();
    }
    if (!panelGameOver) return;
    if (auto* group = panelGameOver->GetComponent<eng::CanvasGroup>()) {
        eng::Tween::Fade(*group, 1, kPanelFadeSeconds).SetUpdate(true);
        group->blocksRaycasts = true;
        group->interactable = true;
    }
    if (eng::Text* label = PanelChildren::Component<eng::Text>(panelGameOver.get(), "panel/txtTitle"))
        label->text = title;
    if (eng::Transform* home = panelGameOver->transform().Find("panel/BtnHome"))
        if (auto* button = home->gameObject().GetComponent<eng::Button>()) {
            // Clearing first leaves one handler on the button; the Ref lets a tap do nothing once
            // this manager is gone.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([self = eng::Ref<LevelManager>(this)] {
                if (self) self->GoHome();
            });
        }
}

void LevelManager::GoHome() {
    SFXManager::PlayIfAny("Click");
    eng::SceneManager::LoadScene("MainWithUI");
}

// Creates the player on the first call and moves the same object later, so its state carries over
// from map to map.
void LevelManager::SpawnPlayer() {
    eng::Transform* point = currentMaps ? currentMaps->transform().Find("SpawnPoint") : nullptr;
    if (!point) {
        eng::Log::Error("LevelManager: the map has no SpawnPoint");
        return;
    }
    eng::Vector3 at = point->position();
    at.y = kSpawnHeight;
    if (currentPlayer) {
        PlacePlayer(at);
    } else if (eng::GameObject* created = eng::Instantiate(PlayerCharacter, at)) {
        created->SetName("Player");
        created->transform().SetLocalScale(eng::Vector3(1));
        currentPlayer = created;
    }
    if (!currentPlayer) return;
    if (auto* shield = currentPlayer->GetComponent<Shield>()) shield->init();
    if (Vcam) Vcam->follow = currentPlayer;
    playerSpawned = isStarted = true;
    // The same player object lives on across maps, so its death listener is registered once.
    if (listeningToDeath) return;
    if (auto* health = currentPlayer->GetComponent<HealthSystem>()) {
        listeningToDeath = true;
        health->SetListenerOnDie([self = eng::Ref<LevelManager>(this)] {
            if (self) self->ShowGameover(false);
        });
    }
}

// Needs a currentPlayer; both callers check it. Body and transform are set together so they agree,
// and the velocity is cleared so a fall's speed does not carry on.
void LevelManager::PlacePlayer(eng::Vector3 at) {
    if (auto* body = currentPlayer->GetComponent<eng::Rigidbody>()) {
        body->SetPosition(at);
        body->SetVelocity(eng::Vector3(0));
    }
    currentPlayer->transform().SetPosition(at);
}

// Runs from the repeated check and takes no health; without a SpawnPoint the player is left where
// they are.
void LevelManager::CatchFall() {
    if (!currentPlayer || currentPlayer->transform().position().y > kFallenHeight) return;
    eng::Transform* point = currentMaps ? currentMaps->transform().Find("SpawnPoint") : nullptr;
    if (!point) return;
    eng::Log::Warning("LevelManager: the player fell off the map; back to its SpawnPoint");
    eng::Vector3 at = point->position();
    at.y = kSpawnHeight;
    PlacePlayer(at);
}

eng::Task LevelManager::AnimatePlayerSpawn() {
    auto* mover = currentPlayer ? currentPlayer->GetComponent<TolvaneEngine::TolvaneMover>() : nullptr;
    if (mover) mover->canMove = false;
    if (auto* animation =
            currentPlayer ? currentPlayer->GetComponent<TolvaneEngine::HumanoidAnimationManager>() : nullptr)
        animation->PlayAnimation("Sub_HeroLanding");
    co_await eng::Delay(kLandingMilliseconds);
    // Fetched again because the player may have been destroyed during the 1.5 second wait.
    mover = currentPlayer ? currentPlayer->GetComponent<TolvaneEngine::TolvaneMover>() : nullptr;
    if (mover) mover->canMove = true;
}

eng::Task LevelManager::LoadSceneWaitTime(float time, std::string name) {
    co_await eng::Delay(static_cast<int>(time * 1000));
    eng::SceneManager::LoadScene(name);
}

bool LevelManager::MapChangedThisFrame() const {
    return lastMapChangeFrame == eng::Time::frameCount;
}

// The order matters: the frame stamp blocks a second call in the same frame, the layout is
// switched before SpawnPlayer looks for its SpawnPoint, and InitLevel sets designedWave before
// SelesaiDialog summons.
void LevelManager::NextMap() {
    if (MapChangedThisFrame()) return;
    lastMapChangeFrame = eng::Time::frameCount;
    ++currentMapCount;
    currentWave = 0;
    mapCleared = false;
    isRewardSpawn = false;
    // Makes the arrow look up "Hint" again instead of pointing at the old map's.
    if (arrow)
        if (auto* guide = arrow->GetComponent<Arrow>()) guide->exitGate = nullptr;
    if (!layouts.empty()) {
        if (currentMaps) currentMaps->SetActive(false);
        // Layouts repeat when there are fewer of them than maps: with 3 layouts, map 4 uses index
        // 1.
        currentMaps = layouts[static_cast<size_t>(currentMapCount) % layouts.size()];
        if (currentMaps) currentMaps->SetActive(true);
    }
    SpawnPlayer();
    InitLevel();
    SelesaiDialog();
}

}  // namespace Nimbrel
