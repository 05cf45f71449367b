/*
 * Remembers an item's scale on waking and restores it on release, so a reused item does not keep a
 * size left by a tween.
 */
#include "game/TolvaneEngine/Scripts/Pickables/Pickable.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/Pools/PickablePool.h"

namespace TolvaneEngine {

void Pickable::Awake() {
    _defaultLocalScale = transform().localScale();
}

void Pickable::ReleaseToPool() {
    transform().SetLocalScale(_defaultLocalScale);
    eng::Tweens::Kill(transform(), false);
    if (!_definition || !_definition->Pool) {
        EditorOnlyDebugger::LogError(gameObject().name() + " has no pool to go back to; destroyed");
        eng::Object::Destroy(gameObject());
        return;
    }
    // A full pool destroys the item, so callers must not touch it after this.
    _definition->Pool->PutBackToPool(*this);
}

}  // namespace TolvaneEngine
