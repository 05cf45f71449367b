#include "game/scenes/DreamLevelSetting.h"

void from_json(const eng::Json& json, DreamLevelSetting& setting) {
    setting.listAllSkill = json.value("listAllSkill", setting.listAllSkill);
    setting.listAllReward = json.value("listAllReward", setting.listAllReward);
    setting.fatefulDice = json.value("fatefulDice", setting.fatefulDice);
}
