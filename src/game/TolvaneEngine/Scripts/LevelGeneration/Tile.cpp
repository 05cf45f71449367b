/*
 * Gives a tile's anchor points and fills the tile with a content group or a portal, both made its
 * children. An unset centre or end point falls back to the tile's own position. A template that
 * cannot be made is logged and gives null.
 */
#include "game/TolvaneEngine/Scripts/LevelGeneration/Tile.h"

#include "engine/assets/Prefabs.h"
#include "engine/core/Random.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"
#include "game/TolvaneEngine/Scripts/LevelGeneration/Portal.h"

namespace TolvaneEngine {

eng::Vector3 Tile::Center() const {
    return _centerPoint ? _centerPoint->transform().position() : transform().position();
}

eng::Vector3 Tile::GetEndPoint() const {
    return _endPoint ? _endPoint->transform().position() : transform().position();
}

eng::GameObject* Tile::SpawnGroup(std::string_view group) {
    const float x = eng::Random::Range(-_spawnRange.x, _spawnRange.x);
    // The y of the 2D range runs along z: a _spawnRange of (2, 1) gives x from -2 to 2 and z from
    // -1 to 1.
    const float z = eng::Random::Range(-_spawnRange.y, _spawnRange.y);
    eng::GameObject* content = eng::Instantiate(group, Center() + eng::Vector3(x, _heightOffsetForGroup, z),
                                                eng::Euler(eng::Vector3(0, 180, 0)));
    if (!content) {
        EditorOnlyDebugger::LogError("no group template '" + std::string(group) + "'");
        return nullptr;
    }
    content->transform().SetParent(&transform(), true);
    return content;
}

Portal* Tile::SpawnPortal(std::string_view portal, const std::shared_ptr<LevelGenerator>& blg) {
    eng::GameObject* object = eng::Instantiate(portal, Center() + eng::Vector3(0, _heightOffsetForGroup, 0),
                                               eng::IdentityRotation(), &transform());
    Portal* component = object ? object->GetComponent<Portal>() : nullptr;
    if (!component) {
        EditorOnlyDebugger::LogError("no portal template '" + std::string(portal) + "'");
        // An object without a Portal is destroyed, as it could not lead out.
        if (object) eng::Object::Destroy(*object);
        return nullptr;
    }
    component->Initialize(blg, true);
    return component;
}

}  // namespace TolvaneEngine
