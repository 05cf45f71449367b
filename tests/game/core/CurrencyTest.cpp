#include <gtest/gtest.h>

#include "game/core/Currency.h"
#include "game/core/PlayerData.h"

namespace {

struct Purse {
    const char* name;
    void (PlayerData::*modify)(int);
    void (Currency::*mod)(int);
    int (Currency::*balance)() const;
    int Currency::*purse;
    int Currency::*gained;
    int Currency::*spent;
};

const Purse purses[] = {
    {"coin", &PlayerData::ModifyCoin, &Currency::ModCoin, &Currency::myCoin, &Currency::coin,
     &Currency::coinGained, &Currency::coinSpent},
    {"gem", &PlayerData::ModifyGem, &Currency::ModGem, &Currency::myGem, &Currency::gem, &Currency::gemGained,
     &Currency::gemSpent},
    {"goldSoul", &PlayerData::ModifyGoldSoul, &Currency::ModGoldSoul, &Currency::myGoldSoul,
     &Currency::goldSoul, &Currency::goldSoulGained, &Currency::goldSoulSpent},
    {"heart", &PlayerData::ModifyHeart, &Currency::ModHeart, &Currency::myHeart, &Currency::heart,
     &Currency::heartGained, &Currency::heartSpent},
};

struct Change {
    int sum;
    int purse;
    int gained;
    int spent;
};

// Each change starts from a purse of 30 with 30 gained and 5 spent.
const Change changes[] = {
    {-50, -20, 30, -45},  // no floor, and spending lowers the spent total
    {0, 30, 30, 5},      {1, 31, 31, 5}, {25, 55, 55, 5}, {-1, 29, 30, 4},
};

Currency StartingCurrency(const Purse& purse) {
    Currency currency;
    currency.*purse.purse = 30;
    currency.*purse.gained = 30;
    currency.*purse.spent = 5;
    return currency;
}

void ExpectOnlyThisPurseChanged(const Currency& actual, const Purse& purse, const Change& change) {
    Currency expected = StartingCurrency(purse);
    expected.*purse.purse = change.purse;
    expected.*purse.gained = change.gained;
    expected.*purse.spent = change.spent;
    EXPECT_EQ(actual, expected);
    EXPECT_EQ((actual.*purse.balance)(), change.purse);
}

}  // namespace

TEST(Currency, ModifyAddsToPurseAndToGainedOrSpent) {
    for (const Purse& purse : purses) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << purse.name << " sum " << change.sum);
            Currency currency = StartingCurrency(purse);
            (currency.*purse.mod)(change.sum);
            ExpectOnlyThisPurseChanged(currency, purse, change);
        }
    }
}

TEST(Currency, PlayerDataModifyFollowsTheSameRule) {
    for (const Purse& purse : purses) {
        for (const Change& change : changes) {
            SCOPED_TRACE(testing::Message() << purse.name << " sum " << change.sum);
            PlayerData data;
            data.currency = StartingCurrency(purse);
            (data.*purse.modify)(change.sum);
            ExpectOnlyThisPurseChanged(data.currency, purse, change);
        }
    }
}
