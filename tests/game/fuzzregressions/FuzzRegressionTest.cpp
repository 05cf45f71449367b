/*
 * Feeds stored input files to the save, catalogue and game data loaders and checks the verdict
 * each one returns. Both tests walk the same table of targets, whose names double as folder names,
 * and judge every file of a target under one driver.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "fuzz/FuzzEntry.h"

using eng::testing::Driver;

namespace {

// The name is the folder of the inputs and also what a failure prints.
struct Target {
    const char* name;
    fuzz::Verdict (*load)(std::string_view bytes);
};
constexpr Target kTargets[] = {{"fuzz_save", fuzz::LoadSave},
                               {"fuzz_catalogue", fuzz::LoadCatalogue},
                               {"fuzz_gamedata", fuzz::LoadGameData}};

// Every file of tests/fuzz/<folder>/<target>, in name order.
std::vector<std::string> InputsOf(const std::string& folder, const Target& target) {
    std::vector<std::string> paths;
    const std::filesystem::path dir = std::filesystem::path(FORGECAMP_FUZZ_DIR) / folder / target.name;
    // With an error code, a folder that does not exist gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(dir, error))
        if (entry.is_regular_file()) paths.push_back(entry.path().string());
    // The file system promises no order, so sorting keeps runs and their reports alike.
    std::ranges::sort(paths);
    return paths;
}

// The catalogue loader takes several kinds of data, so the report adds which kind the bytes were
// read as.
std::string Describe(const std::string& path, const Target& target, const std::string& bytes) {
    if (target.load != fuzz::LoadCatalogue) return path;
    return path + " as " + std::string(fuzz::CatalogueKind(bytes));
}

}  // namespace

// A found input is named after what the loader does with it: "loaded-..." or "refused-...".
TEST(FuzzRegression, FoundInputsLoadWholeOrAreRefusedWithAReport) {
    for (const Target& target : kTargets) {
        Driver driver;
        for (const std::string& path : InputsOf("regressions", target)) {
            const std::string name = std::filesystem::path(path).filename().string();
            // Stops at a misnamed file, which the check below would otherwise take as one expected
            // to be refused.
            ASSERT_TRUE(name.starts_with("loaded-") || name.starts_with("refused-")) << path;
            const std::string bytes = eng::Files::Read(path).value();
            const fuzz::Verdict verdict = target.load(bytes);
            // Refusing an input is a valid outcome, but a fault is not, whichever way the name
            // says it goes.
            EXPECT_EQ(verdict.fault, "") << Describe(path, target, bytes);
            EXPECT_EQ(verdict.loaded, name.starts_with("loaded-")) << Describe(path, target, bytes);
        }
    }
}

TEST(FuzzRegression, SeedsLoadWhole) {
    for (const Target& target : kTargets) {
        Driver driver;
        const auto seeds = InputsOf("corpus", target);
        // A missing or empty folder would otherwise let this test pass without loading anything.
        EXPECT_FALSE(seeds.empty()) << target.name;
        for (const std::string& path : seeds) {
            const std::string bytes = eng::Files::Read(path).value();
            const fuzz::Verdict verdict = target.load(bytes);
            EXPECT_TRUE(verdict.loaded) << Describe(path, target, bytes);
            EXPECT_EQ(verdict.fault, "") << Describe(path, target, bytes);
        }
    }
}
