#include "game/scenes/GameScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/combat/StateHitbox.h"
#include "game/scenes/AchivementPanelPrefab.h"
#include "game/scenes/AmbiencePrefabs.h"
#include "game/scenes/AnimUnlockedPrefab.h"
#include "game/scenes/BaseCampPanelPrefab.h"
#include "game/scenes/BaseCampPrefab.h"
#include "game/scenes/DreamLevelScene.h"
#include "game/scenes/DreamPrefabs.h"
#include "game/scenes/DroppedBagPrefab.h"
#include "game/scenes/EnemyAttackPrefabs.h"
#include "game/scenes/EnemyPrefabs.h"
#include "game/scenes/FirstScene.h"
#include "game/scenes/ForgePrefab.h"
#include "game/scenes/ForgeSlotPrefab.h"
#include "game/scenes/GameOverCanvasPrefab.h"
#include "game/scenes/GatePrefab.h"
#include "game/scenes/GoblinPrefab.h"
#include "game/scenes/HelperPrefabs.h"
#include "game/scenes/HitboxPrefab.h"
#include "game/scenes/HomeScene.h"
#include "game/scenes/HudPrefab.h"
#include "game/scenes/JoystickPrefab.h"
#include "game/scenes/LevelUpPanelPrefab.h"
#include "game/scenes/MaterialPrefabs.h"
#include "game/scenes/MiningWorldScene.h"
#include "game/scenes/NoticePrefab.h"
#include "game/scenes/PlayerPrefab.h"
#include "game/scenes/ProductFragmentPrefab.h"
#include "game/scenes/ProductPrefabs.h"
#include "game/scenes/QuestButtonPrefab.h"
#include "game/scenes/RelicPanelPrefab.h"
#include "game/scenes/RequestBoardPrefab.h"
#include "game/scenes/ShopPanelPrefab.h"
#include "game/scenes/TolvaneBootScene.h"
#include "game/scenes/TolvanePrefabs.h"
#include "game/scenes/TolvaneSampleScene.h"
#include "game/scenes/TraderPanelPrefab.h"
#include "game/scenes/TutorialPrefab.h"
#include "game/scenes/WayHomePrefab.h"
#include "game/scenes/WeaponMenuPrefab.h"
#include "game/scenes/WeaponModelPrefabs.h"

void GameScenes::RegisterAll() {
    using eng::SceneManager;
    SceneManager::Register("_First", 0, FirstScene::Build);
    for (int world = 1; world <= 3; ++world)
        SceneManager::Register("Gameplay " + std::to_string(world), world,
                               [world](eng::Scene& scene) { MiningWorldScene::Build(scene, world); });
    SceneManager::Register("MainWithUI", 4, HomeScene::Build);
    SceneManager::Register("LevelScene", 5, DreamLevelScene::Build);
    SceneManager::Register("Tolvane Boot", 6, TolvaneBootScene::Build);
    SceneManager::Register("Tolvane Sample", 7, TolvaneSampleScene::Build);
    NoticePrefab::Register();
    JoystickPrefab::Register();
    HudPrefab::Register();
    GameOverCanvasPrefab::Register();
    LevelUpPanelPrefab::Register();
    DroppedBagPrefab::Register();
    PlayerPrefab::Register();
    HitboxPrefab::Register();
    WeaponModelPrefabs::Register();
    StateHitbox::Register();
    MaterialPrefabs::Register();
    BaseCampPrefab::Register();
    BaseCampPanelPrefab::Register();
    ForgePrefab::Register();
    ForgeSlotPrefab::Register();
    ProductPrefabs::Register();
    ProductFragmentPrefab::Register();
    RequestBoardPrefab::Register();
    WeaponMenuPrefab::Register();
    ShopPanelPrefab::Register();
    QuestButtonPrefab::Register();
    AchivementPanelPrefab::Register();
    AnimUnlockedPrefab::Register();
    TraderPanelPrefab::Register();
    RelicPanelPrefab::Register();
    EnemyPrefabs::Register();
    EnemyAttackPrefabs::Register();
    GoblinPrefab::Register();
    GatePrefab::Register();
    AmbiencePrefabs::Register();
    TolvanePrefabs::Register();
    WayHomePrefab::Register();
    HelperPrefabs::Register();
    DreamPrefabs::Register();
    TutorialPrefab::Register();
}
