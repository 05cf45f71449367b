#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/testing/Driver.h"
#include "game/core/DATA.h"

using eng::testing::Driver;

namespace {

// The id of a process that has exited and been reaped.
pid_t ExitedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

// A writer killed mid-write leaves "<file>.tmp-<pid>" behind. The next write of the same file removes
// those of writers that are gone and leaves everything else alone.
TEST(StaleTemporaries, TheNextSaveRemovesThoseOfWritersThatAreGone) {
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    const std::string save = DATA::SavePath();
    const std::string gone = std::to_string(ExitedProcess());
    struct Case {
        std::string path;
        bool kept;
    } cases[] = {
        {save + ".tmp-" + gone, false},
        {save + ".tmp-" + std::to_string(::getppid()), true},  // its writer may still finish
        {save + ".tmp-" + gone + "-notes", true},
        {save + ".repaired.tmp-" + gone, true},  // another file's, left to that file's next write
        {driver.dataDir() + "/Other.json.tmp-" + gone, true},
    };
    for (const auto& c : cases) std::ofstream(c.path) << "half a save";

    data.SaveData();
    for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(c.path), c.kept) << c.path;
    EXPECT_TRUE(driver.LogContains("Save success"));
}
