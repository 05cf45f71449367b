#pragma once
#include <string>

#include "game/config/Achivement.h"
#include "game/core/IconManager.h"
#include "game/core/PlayerData.h"
#include "game/core/TypePrice.h"

// The dream names of the record's purses: darkness is the coin purse, keys the gem purse, and gold
// soul its own. Every panel that prices or pays in them (talents, quests, achievements, the
// trader) reads this one table.
struct DreamCurrency {
    TypePrice type;
    const char* title;      // the word a trader row's payout starts with
    const char* notEnough;  // the notice when a price is out of reach
    int Currency::*purse;
    void (PlayerData::*modify)(int);
    std::string IconManager::*icon;

    // The purse of a price or payout; null for none.
    static const DreamCurrency* Of(TypePrice type);
    static const DreamCurrency& Of(Achivement::TypeReward type);
    static const DreamCurrency& Coin() { return *Of(TypePrice::darkness); }

    int Balance(const PlayerData& record) const { return record.currency.*purse; }
    // Adds a signed amount by the record's modify rule.
    void Pay(PlayerData& record, int amount) const { (record.*modify)(amount); }
    // The purse's picture from the scene's icon set; empty without one.
    std::string Icon() const;
};
