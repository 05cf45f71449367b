/*
 * Turns a victory into the next step of the player's record: a map first, a grade once the maps
 * run out. It changes only the record passed in, and each refusal returns before a field is
 * written.
 */
#include "game/dream/DreamProgress.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/CurrencyUI.h"
#include "game/core/PlayerData.h"
#include "game/dream/LevelManager.h"

namespace Nimbrel {

namespace {

bool GradeAuthored(int grade) {
    return CurrencyUI::GetNameDifficulty(grade) != "Unknowns";
}

}  // namespace

bool DreamProgress::AdvanceAfterVictory(PlayerData& record) {
    // The map set the run played: a saved map past the authored ones plays the nearest.
    const int played = LevelManager::NearestMapSet(record.playerMap);
    if (played < 0) {
        eng::Log::Error("DreamProgress: no map set is authored; the victory opens nothing");
        return false;
    }
    // NearestMapSet gives back the asked index only when that set exists: with Map0 to Map2 and
    // map 2 played, it answers 2 for 3, so the grade advances instead.
    if (LevelManager::NearestMapSet(played + 1) == played + 1) {
        record.playerMap = played + 1;
        record.unlockedNewMap = true;
        eng::Log::Info("Dream victory: map " + std::to_string(record.playerMap) + " opened");
        return true;
    }
    const int next = record.difficulty + 1;
    // An unauthored current grade stays put, even if the one above it has a name.
    if (!GradeAuthored(record.difficulty)) {
        eng::Log::Warning("DreamProgress: grade " + std::to_string(record.difficulty) +
                          " is not authored; the victory opens no grade");
        return false;
    }
    if (!GradeAuthored(next)) {
        eng::Log::Info("Dream victory on the last map of grade " + std::to_string(record.difficulty) +
                       ": no further grade to open");
        return false;
    }
    record.difficulty = next;
    record.playerMap = 0;
    record.unlockedNewDifficulty = true;
    eng::Log::Info("Dream victory: grade " + CurrencyUI::GetNameDifficulty(next) + " opened");
    return true;
}

}  // namespace Nimbrel
