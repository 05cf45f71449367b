#include "game/scenes/HelperTemplateSettings.h"

#define READ(key) settings.key = json.value(#key, settings.key)

void from_json(const eng::Json& json, HelperTemplateSettings& settings) {
    READ(maxStorage);
    READ(maxPay);
    READ(holdToBuy);
    READ(hiredSpeed);
    READ(hiredAgentSpeed);
    READ(maxBag);
    READ(soldierHealth);
    READ(soldierMoveSpeed);
    READ(soldierSensRange);
    READ(soldierAttackRange);
    READ(soldierAttackRate);
    READ(soldierTimeIdle);
    READ(soldierDamage);
    READ(soldierRespawnTime);
    READ(soldierFollowDistance);
}
