#pragma once
#include "game/core/RecordMembers.h"

// The four purses, each with running totals of what was gained and spent. A change adds to the
// purse and to the gained total when it is 1 or more, otherwise to the spent total, so spent
// totals hold zero or negative numbers. No purse has a floor: callers check before spending.
struct Currency {
    int coin = 0;
    int coinGained = 0;
    int coinSpent = 0;
    int gem = 0;
    int gemGained = 0;
    int gemSpent = 0;
    int goldSoul = 0;
    int goldSoulGained = 0;
    int goldSoulSpent = 0;
    int heart = 0;
    int heartGained = 0;
    int heartSpent = 0;

    int myCoin() const { return coin; }
    int myGem() const { return gem; }
    int myGoldSoul() const { return goldSoul; }
    int myHeart() const { return heart; }

    void ModCoin(int sum);
    void ModGem(int sum);
    void ModGoldSoul(int sum);
    void ModHeart(int sum);

    bool operator==(const Currency&) const = default;
};

template <class Io, Is<Currency> Self>
void Members(Io& io, Self& currency) {
    io("coin", currency.coin);
    io("coinGained", currency.coinGained);
    io("coinSpent", currency.coinSpent);
    io("gem", currency.gem);
    io("gemGained", currency.gemGained);
    io("gemSpent", currency.gemSpent);
    io("goldSoul", currency.goldSoul);
    io("goldSoulGained", currency.goldSoulGained);
    io("goldSoulSpent", currency.goldSoulSpent);
    io("heart", currency.heart);
    io("heartGained", currency.heartGained);
    io("heartSpent", currency.heartSpent);
}
