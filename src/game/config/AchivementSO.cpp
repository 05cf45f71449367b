#include "game/config/AchivementSO.h"

void from_json(const eng::Json& json, AchivementSO& catalogue) {
    catalogue.Achives = json.value("Achives", catalogue.Achives);
}
