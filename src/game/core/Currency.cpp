#include "game/core/Currency.h"

namespace {

void Modify(int sum, int& purse, int& gained, int& spent) {
    purse += sum;
    if (sum >= 1) {
        gained += sum;
    } else {
        spent += sum;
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

void to_json(nlohmann::ordered_json& json, const Currency& currency) {
    json = {
        {"coin", currency.coin},
        {"coinGained", currency.coinGained},
        {"coinSpent", currency.coinSpent},
        {"gem", currency.gem},
        {"gemGained", currency.gemGained},
        {"gemSpent", currency.gemSpent},
        {"goldSoul", currency.goldSoul},
        {"goldSoulGained", currency.goldSoulGained},
        {"goldSoulSpent", currency.goldSoulSpent},
        {"heart", currency.heart},
        {"heartGained", currency.heartGained},
        {"heartSpent", currency.heartSpent},
    };
}

void ReadMembers(const JsonReader& in, Currency& currency) {
    in.Read("coin", currency.coin);
    in.Read("coinGained", currency.coinGained);
    in.Read("coinSpent", currency.coinSpent);
    in.Read("gem", currency.gem);
    in.Read("gemGained", currency.gemGained);
    in.Read("gemSpent", currency.gemSpent);
    in.Read("goldSoul", currency.goldSoul);
    in.Read("goldSoulGained", currency.goldSoulGained);
    in.Read("goldSoulSpent", currency.goldSoulSpent);
    in.Read("heart", currency.heart);
    in.Read("heartGained", currency.heartGained);
    in.Read("heartSpent", currency.heartSpent);
}
