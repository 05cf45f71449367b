#pragma once

#include "engine/assets/Json.h"

// The tuning of the helpers' templates ("Workers/Templates"): hut, hired worker and soldier.
struct HelperTemplateSettings {
    int maxStorage = 100;
    int maxPay = 10;
    float holdToBuy = 3;  // seconds
    float hiredSpeed = 1;
    float hiredAgentSpeed = 3.5f;
    int maxBag = 14;
    int soldierHealth = 60;
    float soldierMoveSpeed = 5;
    float soldierSensRange = 10;
    float soldierAttackRange = 2;
    float soldierAttackRate = 1.15f;
    float soldierTimeIdle = 1.5f;
    float soldierDamage = 1;
    float soldierRespawnTime = 10;
    float soldierFollowDistance = 3;
};

void from_json(const eng::Json& json, HelperTemplateSettings& settings);
