#pragma once
#include "game/core/PlayerData.h"

// Tests about anything but the tutorials play on a record that has finished the first world's:
// no tutorial panel pauses their world, and no home tutorial locks an area.
inline void FinishTutorial(PlayerData& record) {
    record.tutorialFinish = true;
    record.tutorialStage = 13;
}
