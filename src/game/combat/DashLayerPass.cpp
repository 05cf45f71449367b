#include "game/combat/DashLayerPass.h"

#include "engine/core/Application.h"
#include "engine/physics/Physics.h"

DashLayerPass::DashLayerPass() {
    if (running++ == 0) eng::Physics::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer, true);
}

DashLayerPass::~DashLayerPass() {
    if (--running == 0 && eng::Application::Exists())
        eng::Physics::IgnoreLayerCollision(kEnemyLayer, kEnemyLayer, false);
}
