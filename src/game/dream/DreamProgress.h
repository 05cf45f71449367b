#pragma once

struct PlayerData;

namespace Nimbrel {

// What a won dream run opens: the next authored map set, or after the last one the next authored
// difficulty grade from its first map set. Nothing past the last map set of the last grade.
struct DreamProgress {
    // Moves the record on and sets the reveal's flag; false when nothing further is authored.
    // The caller saves.
    static bool AdvanceAfterVictory(PlayerData& record);
};

}  // namespace Nimbrel
