#include "game/home/DropSplashMaterial.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"

void DropSplashMaterial::OnTriggerEnter(eng::Collider& other) {
    eng::GameObject& piece = other.gameObject();
    if (!piece.CompareTag("SplashMaterial")) return;
    eng::Tween::Scale(piece.transform(), 0.0f, kShrinkSeconds);
    Destroy(piece, kDestroySeconds);
}
