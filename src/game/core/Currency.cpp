#include "game/core/Currency.h"
#include "game/core/Saturated.h"

namespace {

void Modify(int sum, int& purse, int& gained, int& spent) {
    purse = AddSaturated(purse, sum);
    if (sum >= 1) {
        gained = AddSaturated(gained, sum);
    } else {
        spent = AddSaturated(spent, sum);
    }
}

}  // namespace

void Currency::ModCoin(int sum) {
    Modify(sum, coin, coinGained, coinSpent);
}
void Currency::ModGem(int sum) {
    Modify(sum, gem, gemGained, gemSpent);
}
void Currency::ModGoldSoul(int sum) {
    Modify(sum, goldSoul, goldSoulGained, goldSoulSpent);
}
void Currency::ModHeart(int sum) {
    Modify(sum, heart, heartGained, heartSpent);
}
