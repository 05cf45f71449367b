#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "game/config/LevelUpSO.h"
#include "game/config/MaterialSO.h"
#include "game/config/RequestKingSO.h"
#include "game/config/WeaponSO.h"
#include "game/home/RequestManager.h"
#include "game/scenes/MaterialField.h"

namespace {

using Definitions = std::vector<std::shared_ptr<RequestKingSO>>;

// The levels a world is played at, the pickaxe its gate lets in with and the strongest pickaxe its
// menu sells.
struct World {
    int number, firstLevel, lastLevel, entryPower, powerCap;
};
constexpr World kWorlds[] = {{1, 1, 10, 0, 8}, {2, 10, 20, 8, 16}, {3, 20, 30, 16, 24}};

// The catalogue as a player meets it, with the board's draw rules.
struct Catalogue {
    Definitions requests = eng::Resources::LoadAll<RequestKingSO>("RequestKing");
    std::vector<std::shared_ptr<MaterialSO>> materials = eng::Resources::LoadAll<MaterialSO>("Material");
    std::shared_ptr<LevelUpSO> levelUp = eng::Resources::Load<LevelUpSO>("LevelUp/LevelUpSO");

    static int CurrentLevel(int world, int level) {
        return world >= 2 ? level - 10 * world + 9 : std::min(level - 1, 7);
    }
    static int LowerThreshold(int world, int power) {
        return world >= 2 ? power - 8 * world + 8 : std::min(power, 7);
    }

    // The strongest pickaxe a player at `level` can own: the menu sells the next one once a
    // level-up has made it available, up to the world's cap.
    int ReachablePower(const World& world, int level) const {
        std::set<int> available;
        const auto& rows = levelUp->levelUpScaling;
        for (int reached = 2; reached <= level; ++reached) {
            const auto& row = rows[std::min<size_t>(reached - 1, rows.size() - 1)];
            if (row.isRewardPickaxe) available.insert(row.pickaxeReward);
        }
        int power = world.entryPower;
        while (power < world.powerCap && available.contains(power + 1)) ++power;
        return power;
    }

    std::shared_ptr<MaterialSO> RawMaterialOf(const std::string& product) const {
        auto found = std::ranges::find_if(
            materials, [&](const auto& m) { return m->hasilOlah && m->hasilOlah->nama == product; });
        return found == materials.end() ? nullptr : *found;
    }

    Definitions AtLevel(int level) const {
        Definitions found;
        std::ranges::copy_if(requests, std::back_inserter(found),
                             [&](const auto& d) { return d->level == level; });
        return found;
    }
    Definitions UpToLevel(int level) const {
        Definitions found;
        std::ranges::copy_if(requests, std::back_inserter(found),
                             [&](const auto& d) { return d->level <= level; });
        return found;
    }

    // Why a request cannot be made in this world with pickaxes up to `power`; empty when it can.
    std::string WhyUnmakeable(const RequestKingSO& request, const MaterialField& field, int world,
                              int power) const {
        for (const Storage& item : request.requestItem) {
            auto raw = RawMaterialOf(item.materialSO);
            if (!raw) return item.materialSO + " is forged from no material";
            auto placed = field.counts.find(raw->nama);
            if (placed == field.counts.end() || placed->second <= 0)
                return item.materialSO + " needs " + raw->nama + ", which the field never places";
            const int needed = raw->requiredPickaxe + 8 * (world - 1);
            if (needed > power)
                return raw->nama + " needs mining power " + std::to_string(needed) +
                       ", the best pickaxe has " + std::to_string(power);
        }
        return "";
    }
};

std::string Amounts(const Definitions& definitions, int n, int world) {
    std::ostringstream out;
    for (const auto& definition : definitions) {
        out << " " << definition->name << " (";
        for (const Storage& item : definition->requestItem)
            out << item.materialSO << " " << RequestManager::ScaledAmount(item.amount, n, world);
        out << ")";
    }
    return out.str();
}

// Every request the board can draw in a world, at every level of the world and with every pickaxe
// the player can hold there, asks only for products the world's field and those pickaxes can make.
TEST(RequestCatalogue, EveryDrawableRequestCanBeMadeInItsWorld) {
    const Catalogue catalogue;
    ASSERT_FALSE(catalogue.requests.empty());
    ASSERT_NE(catalogue.levelUp, nullptr);
    for (const World& world : kWorlds) {
        auto field = eng::Resources::Load<MaterialField>("Field/Gameplay " + std::to_string(world.number));
        ASSERT_NE(field, nullptr) << "world " << world.number;
        for (int level = world.firstLevel; level <= world.lastLevel; ++level) {
            const std::string where =
                "world " + std::to_string(world.number) + " level " + std::to_string(level);
            const int best = catalogue.ReachablePower(world, level);
            const int currentLevel = std::max(Catalogue::CurrentLevel(world.number, level), 0);
            const Definitions current = catalogue.AtLevel(currentLevel);
            EXPECT_FALSE(current.empty()) << where << ": no request of level " << currentLevel;
            for (const auto& request : current)
                EXPECT_EQ(catalogue.WhyUnmakeable(*request, *field, world.number, best), "")
                    << where << ": " << request->name;

            const int n = level >= 8 ? level : 0;
            std::cout << where << ", pickaxes up to " << best << ": new" << Amounts(current, n, world.number)
                      << "\n";
            for (int power = world.entryPower; power <= best; ++power) {
                const Definitions lower = catalogue.UpToLevel(Catalogue::LowerThreshold(world.number, power));
                EXPECT_GE(lower.size() + current.size(), 4u)
                    << where << " with power " << power << ": the board cannot fill up";
                for (const auto& request : lower)
                    EXPECT_EQ(catalogue.WhyUnmakeable(*request, *field, world.number, power), "")
                        << where << " with power " << power << ": " << request->name;
            }
            const Definitions lower = catalogue.UpToLevel(Catalogue::LowerThreshold(world.number, best));
            std::cout << "  older, up to level " << Catalogue::LowerThreshold(world.number, best) << ":"
                      << Amounts(lower, level - 1, world.number) << "\n";
        }
    }
}

// A world's first board is drawn as the player arrives through the gate, before any pickaxe of
// the new world is bought: every request it can draw asks only for what the entry pickaxe mines.
TEST(RequestCatalogue, ANewWorldsFirstBoardAsksOnlyForWhatItsEntryPickaxeCanForge) {
    const Catalogue catalogue;
    for (const World& world : kWorlds) {
        auto field = eng::Resources::Load<MaterialField>("Field/Gameplay " + std::to_string(world.number));
        ASSERT_NE(field, nullptr) << "world " << world.number;
        const int currentLevel = std::max(Catalogue::CurrentLevel(world.number, world.firstLevel), 0);
        Definitions drawable = catalogue.AtLevel(currentLevel);
        const Definitions lower =
            catalogue.UpToLevel(Catalogue::LowerThreshold(world.number, world.entryPower));
        drawable.insert(drawable.end(), lower.begin(), lower.end());
        ASSERT_GE(catalogue.AtLevel(currentLevel).size(), 4u)
            << "world " << world.number << ": the first board fills with requests of its own level";
        for (const auto& request : drawable)
            EXPECT_EQ(catalogue.WhyUnmakeable(*request, *field, world.number, world.entryPower), "")
                << "world " << world.number << ": " << request->name;
    }
}

}  // namespace
