#include "game/config/BaseCampUpgradeSO.h"

void from_json(const eng::Json& json, BaseCampUpgradeSO& upgrades) {
    upgrades.baseCampUpgrade = json.value("baseCampUpgrade", std::vector<BaseCampUpgrade>{});
}
