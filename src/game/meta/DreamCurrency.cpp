/*
 * Holds one fixed table that ties a price type to its texts, purse field, modify function and
 * icon, and looks rows up by price type or by achievement reward.
 */
#include "game/meta/DreamCurrency.h"

#include <array>

namespace {

// The order of the rows matters: the reward lookup picks them by position, so a row moved here
// would pay rewards into another purse.
const std::array<DreamCurrency, 3> kPurses{{
    {TypePrice::darkness, "Darkness ", "Your darkness is not enough!", &Currency::coin,
     &PlayerData::ModifyCoin, &IconManager::darkness},
    {TypePrice::keys, "Keys ", "Your keys is not enough!", &Currency::gem, &PlayerData::ModifyGem,
     &IconManager::keys},
    {TypePrice::goldSoul, "Gold ", "Your gold soul is not enough!", &Currency::goldSoul,
     &PlayerData::ModifyGoldSoul, &IconManager::goldSoul},
}};

}  // namespace

const DreamCurrency* DreamCurrency::Of(TypePrice type) {
    for (const DreamCurrency& purse : kPurses)
        if (purse.type == type) return &purse;
    return nullptr;
}

const DreamCurrency& DreamCurrency::Of(Achivement::TypeReward type) {
    switch (type) {
        case Achivement::TypeReward::key:
            return kPurses[1];
        case Achivement::TypeReward::goldSoul:
            return kPurses[2];
        case Achivement::TypeReward::darkness:
            break;
    }
    // Darkness and values outside the enum end up here, so this overload always has a row to
    // return.
    return kPurses[0];
}

std::string DreamCurrency::Icon() const {
    return IconManager::Instance ? (*IconManager::Instance).*icon : std::string();
}
