#include "game/config/BaseCampUpgrade.h"

void from_json(const eng::Json& json, BaseCampUpgrade& upgrade) {
    upgrade.level = json.value("level", upgrade.level);
    upgrade.icon = json.value("icon", upgrade.icon);
    upgrade.mesh = json.value("mesh", upgrade.mesh);
    upgrade.upgradeType = static_cast<BaseCampUpgrade::UpgradeType>(json.value("upgradeType", 0));
    upgrade.value = json.value("value", upgrade.value);
    upgrade.price = json.value("price", upgrade.price);
    upgrade.maxHasilOlah = json.value("maxHasilOlah", upgrade.maxHasilOlah);
    upgrade.scalingRadiusOpenUpgrade =
        json.value("scalingRadiusOpenUpgrade", upgrade.scalingRadiusOpenUpgrade);
    upgrade.scalingLoadingBar = json.value("scalingLoadingBar", upgrade.scalingLoadingBar);
}
