#pragma once
#include "game/config/PlayerSO.h"
#include "game/core/PlayerData.h"

// What a dream run's picked skills and equipped relic do to the stat sheet, after the rules of
// StatRule.h.
class SheetEffects {
public:
    // Every field a skill or relic moves takes `own`'s value again.
    static void Restore(PlayerSO& sheet, const PlayerSO& own);
    // Moves the fields by the record's picked skills (option value × level) and its first
    // equipped relic that has a definition.
    static void Apply(PlayerSO& sheet, const PlayerData& record);
};
