#pragma once

// The purse a trader deal is priced in or pays into; saved as its number.
enum class TypePrice {
    darkness = 0,  // coin
    keys = 1,      // gem
    goldSoul = 2,
    none = 3,
};
