#pragma once

// What a king's request pays.
enum class RewardType {
    Exp = 0,
    Gem = 1,
    Coin = 2,
};
