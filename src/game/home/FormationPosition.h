#pragma once

// A soldier's slot around the player.
enum class FormationPosition {
    Front = 0,
    Back = 1,
    Left = 2,
    Right = 3,
};
