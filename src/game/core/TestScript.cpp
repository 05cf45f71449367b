#include "game/core/TestScript.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneManager.h"

namespace Hollowick {

void TestScript::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    eng::Log::Info("Kesini");
    eng::SceneManager::LoadScene("LevelScene");
}

}  // namespace Hollowick
