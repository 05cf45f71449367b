#include "game/config/DailyTraderSO.h"

void from_json(const eng::Json& json, DailyTraderSO& catalogue) {
    catalogue.dailyBigDealList = json.value("dailyBigDealList", catalogue.dailyBigDealList);
}
