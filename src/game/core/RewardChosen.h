#pragma once

// The reward kind picked in a dream run; saved as its number. In the dream interface `darkness`
// stands for the coin purse and `keys` for the gem purse.
enum class RewardChosen {
    darkness = 0,
    keys = 1,
    goldSoul = 2,
    heart = 3,
    anger = 4,
    calm = 5,
    courage = 6,
    determination = 7,
    joy = 8,
    none = 9,
};
