#include "game/config/ProgressionList.h"

#define READ(field) quest.field = json.value(#field, quest.field)

void from_json(const eng::Json& json, ProgressionList& quest) {
    READ(nomerUrut);
    READ(ID);
    READ(title);
    READ(target);
    READ(restartFromStart);
    READ(iconQuest);
    READ(rewards);
}
