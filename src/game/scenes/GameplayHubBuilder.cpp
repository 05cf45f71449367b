#include "game/scenes/GameplayHubBuilder.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/combat/RES.h"
#include "game/core/FloatingNumberSpawner.h"
#include "game/core/GameplayManager.h"
#include "game/meta/LevelUpManager.h"

namespace {

eng::GameObject* Place(const char* prefab, eng::GameObject& canvas) {
    eng::GameObject* object = eng::Instantiate(prefab, &canvas.transform());
    if (object) object->SetName(prefab);
    return object;
}

}  // namespace

void GameplayHubBuilder::Build(eng::Scene& scene, eng::GameObject& canvas) {
    auto& hubObject = scene.Create("GameplayManager");
    auto& hub = hubObject.AddComponent<GameplayManager>();
    hub.inputChannel = RES::InputChannel();
    hub.numberNeedLevelPickaxe =
        scene.Create("NumberNeedLevelPickaxe", &hubObject.transform()).AddComponent<FloatingNumberSpawner>();
    hub.numberMaxBag =
        scene.Create("NumberMaxBag", &hubObject.transform()).AddComponent<FloatingNumberSpawner>();

    if (eng::GameObject* panel = Place("LevelUpPanel", canvas))
        if (eng::Transform* board = canvas.transform().Find("RequestBoard"))
            panel->GetComponent<LevelUpManager>()->requestPanel = board->gameObject();
    eng::GameObject* gameOver = Place("CanvasGameOver", canvas);
    if (!gameOver) return;
    hub.canvasGameOver = gameOver;
    if (eng::Transform* respawn = gameOver->transform().Find("Popup/Button_Respawn"))
        respawn->gameObject().GetComponent<eng::Button>()->onClick.AddListener(
            [self = eng::Ref<GameplayManager>(hub)] {
                if (self) self->CloseCanvasGameOver();
            });
}
