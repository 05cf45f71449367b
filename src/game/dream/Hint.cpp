/*
 * Hides the level's guidance arrow when the player's collider enters the trigger; other colliders,
 * or a level without an arrow, change nothing.
 */
#include "game/dream/Hint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/dream/Arrow.h"
#include "game/dream/LevelManager.h"

void Hint::OnTriggerEnter(eng::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    if (!level || !level->arrow) return;
    if (auto* arrow = level->arrow->GetComponent<Arrow>()) arrow->Deactivate();
}
