/*
 * Turns a quest ID into a rule for reading one number from the player's data, by testing which
 * words the ID contains. QuestMeasure::Of picks the kind and stores what that kind needs, such as
 * a counter pointer, a talent name or a worker name. Value then reads the number afresh at each
 * call and stores nothing. An empty optional means that the ID measures nothing, so callers have
 * to test it first.
 */
#include "game/meta/QuestMeasure.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/config/WeaponSO.h"
#include "game/core/DATA.h"

namespace {

using StatCounter = int LifetimeStats::*;

// In the order the words are tried.
constexpr std::array<std::pair<std::string_view, StatCounter>, 9> kGathered{{
    {"wood", &LifetimeStats::gatherWoodCount},
    {"stone", &LifetimeStats::gatherStoneCount},
    {"copper", &LifetimeStats::gatherCopperCount},
    {"iron", &LifetimeStats::gatherIronCount},
    {"gold", &LifetimeStats::gatherGoldCount},
    {"titanium", &LifetimeStats::gatherTitaniumCount},
    {"diamond", &LifetimeStats::gatherDiamondCount},
    {"coral", &LifetimeStats::gatherCoralCount},
    {"obsidian", &LifetimeStats::gatherObsidianCount},
}};

// Wood is forged into nothing: "produce" with "wood" measures nothing.
constexpr std::array<std::pair<std::string_view, StatCounter>, 8> kProduced{{
    {"stone", &LifetimeStats::produceStoneCount},
    {"copper", &LifetimeStats::produceCopperCount},
    {"iron", &LifetimeStats::produceIronCount},
    {"gold", &LifetimeStats::produceGoldCount},
    {"titanium", &LifetimeStats::produceTitaniumCount},
    {"diamond", &LifetimeStats::produceDiamondCount},
    {"coral", &LifetimeStats::produceCoralCount},
    {"obsidian", &LifetimeStats::produceObsidianCount},
}};

// The digit is searched for anywhere in the ID and the rows are tried from the top, so an ID
// holding both "1" and "2" gets the first row.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kWoodWorkers{{
    {"1", "Wood Worker Area 1"},
    {"2", "Wood Worker II Area 1"},
    {"3", "Wood Worker III Area 1"},
}};

// Matches at any position and is case-sensitive: "gatherwood" holds "wood", "gatherWood" does not.
bool Has(std::string_view id, std::string_view word) {
    return id.find(word) != std::string_view::npos;
}

// The first table row whose word occurs in the ID wins; null when none does, which the caller
// turns into "measures nothing".
template <size_t N>
StatCounter FirstNamed(std::string_view id,
                       const std::array<std::pair<std::string_view, StatCounter>, N>& words) {
    for (const auto& [word, counter] : words)
        if (Has(id, word)) return counter;
    return nullptr;
}

// A worker without a record counts as not unlocked.
bool Unlocked(const PlayerData& record, std::string_view workerName) {
    return std::ranges::any_of(record.workerDatas, [workerName](const WorkerData& worker) {
        return worker.workerName == workerName && worker.unlockWorker;
    });
}

}  // namespace

// The order of the tests is part of the rule. "gatherwood50" reads gatherWoodCount, and an ID with
// both "gather" and "level" is a gather quest. Once a word has matched, the later ones are not
// tried, even if no material is found.
std::optional<QuestMeasure> QuestMeasure::Of(std::string_view id, const ShopSO* talents) {
    // The one place that sets the counter pointer. It refuses null, so Value can dereference the
    // pointer for this kind without a test.
    auto counted = [](StatCounter counter) -> std::optional<QuestMeasure> {
        if (!counter) return std::nullopt;
        QuestMeasure measure(Kind::counter);
        measure.counter = counter;
        return measure;
    };
    if (Has(id, "gather")) return counted(FirstNamed(id, kGathered));
    if (Has(id, "quest")) return counted(&LifetimeStats::completeRequestCount);
    if (Has(id, "enemies")) return counted(&LifetimeStats::killEnemiesCount);
    if (Has(id, "produce")) return counted(FirstNamed(id, kProduced));
    if (Has(id, "level")) return QuestMeasure(Kind::level);
    if (Has(id, "pickaxe")) return QuestMeasure(Kind::pickaxe);
    // An unknown talent name or a null catalogue still gives a measure, which reads as level 0,
    // instead of an empty optional.
    if (Has(id, "talent")) {
        QuestMeasure measure(Kind::talent);
        if (talents) {
            auto named = std::ranges::find_if(talents->talentDatas,
                                              [id](const ShopData& talent) { return Has(id, talent.nama); });
            // The view refers to the catalogue's string and not to the ID, so the measure may
            // outlive the ID it was made from.
            if (named != talents->talentDatas.end()) measure.talentName = named->nama;
        }
        return measure;
    }
    if (Has(id, "forge")) return QuestMeasure(Kind::forge);
    if (Has(id, "buildwoodworker")) {
        for (const auto& [digit, name] : kWoodWorkers) {
            if (!Has(id, digit)) continue;
            QuestMeasure measure(Kind::worker);
            measure.workerName = name;
            // Makes BarTarget return 1, to fit the 0 or 1 that Value gives for a worker.
            measure.worker = true;
            return measure;
        }
        return std::nullopt;
    }
    if (Has(id, "buildminingworker")) {
        QuestMeasure measure(Kind::worker);
        measure.workerName = "Mine Worker Area 1";
        measure.worker = true;
        return measure;
    }
    if (Has(id, "world")) return QuestMeasure(Kind::world);
    return std::nullopt;
}

int QuestMeasure::Value(DATA& data) const {
    const PlayerData& record = data.playerData;
    switch (kind) {
        case Kind::counter:
            return record.lifetimeStats.*counter;
        case Kind::level:
            return record.level;
        case Kind::pickaxe: {
            const auto pickaxe = data.FindActiveWeaponSO();
            // A miningPower of 0 counts as 1, which keeps the lowest pickaxe apart from having
            // none, which is 0.
            return pickaxe ? pickaxe->miningPower + 1 : 0;
        }
        case Kind::talent: {
            // A talent the catalogue lacks, or one without a saved record, is at level 0.
            const MyShop* owned = talentName.empty() ? nullptr : data.FindMyShop(talentName);
            return owned ? owned->CurrentLevel : 0;
        }
        case Kind::forge:
            return record.levelBaseCamp;
        case Kind::worker:
            return Unlocked(record, workerName) ? 1 : 0;
        case Kind::world:
            return record.playerWorld;
    }
    return 0;
}
