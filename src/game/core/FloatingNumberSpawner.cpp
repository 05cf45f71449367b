#include "game/core/FloatingNumberSpawner.h"

#include "game/home/MaterialScript/FloatingNumber.h"

eng::GameObject* FloatingNumberSpawner::Spawn(eng::Vector3 position, std::string text) const {
    return FloatingNumber::Show(numberTemplate, position, std::move(text), "");
}
