#pragma once
#include <optional>
#include <string_view>

#include "game/config/ShopSO.h"
#include "game/core/LifetimeStats.h"
#include "game/core/PlayerData.h"

class DATA;

// What a quest measures, chosen by the words in its ID (the first kind that matches decides):
// a lifetime counter, the player's level, pickaxe, a talent's level, the camp's level, a worker
// built or the world reached. An ID that names a kind but not its material or number measures
// nothing.
class QuestMeasure {
public:
    // `talents` is the catalogue "talent" IDs look their names up in; may be null.
    static std::optional<QuestMeasure> Of(std::string_view id, const ShopSO* talents);

    // The value now, read from the record and the lookups of `data`.
    int Value(DATA& data) const;
    // The target the bar shows: 1 for a worker to build, else the quest's own.
    int BarTarget(int questTarget) const { return worker ? 1 : questTarget; }
    // The lifetime counter read, for the kinds that can count from the quest's start; else null.
    int LifetimeStats::*Counter() const { return counter; }

private:
    enum class Kind { counter, level, pickaxe, talent, forge, worker, world };

    explicit QuestMeasure(Kind kind) : kind(kind) {}

    Kind kind;
    int LifetimeStats::*counter = nullptr;
    std::string_view talentName;  // points into the catalogue, which lives as long as the game
    std::string_view workerName;
    bool worker = false;
};
