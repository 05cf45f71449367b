#include <gtest/gtest.h>
#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "app/Options.h"
#include "engine/assets/AssetRoot.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
}

}  // namespace

// A core asset missing from the install stops the game at once: one line naming it, exit code 1,
// and the player's save untouched.
TEST(HostileInput, AMissingCoreAssetStopsTheGameInOneLineAndTouchesNoSave) {
    const char* assets[] = {"Manager/PlayerData", "Manager/Input Channel", "Manager/Enemies"};
    for (const char* asset : assets) {
        Scratch scratch;
        const std::string copy = scratch.path + "/assets", data = scratch.path + "/data";
        fs::copy(eng::AssetRoot::Path(), copy, fs::copy_options::recursive);
        const std::string file = copy + "/Resources/" + asset + ".json";
        fs::remove(file);
        const std::string save = R"({"level":7,"currency":{"coin":1234}})";
        ASSERT_TRUE(eng::Files::WriteAtomic(data + "/PlayerData.json", save));

        const Ran run =
            Shell(Game() + " --headless --seconds 5 --assets " + Quoted(copy) + " --data-dir " + Quoted(data),
                  scratch);
        EXPECT_EQ(run.exitCode, 1) << asset;
        EXPECT_EQ(run.err, "forgecamp: the game cannot run without the asset \"" + std::string(asset) +
                               "\": " + file + " is missing\n")
            << asset;
        EXPECT_EQ(FilesIn(data), std::vector<std::string>{"PlayerData.json"}) << asset;
        EXPECT_EQ(eng::Files::Read(data + "/PlayerData.json"), save) << asset;
    }
}

// The game reads the assets beside its executable, wherever it is put, or the folder it is told.
TEST(HostileInput, TheGameFindsItsAssetsBesideItsExecutableOrWhereItIsTold) {
    struct Case {
        const char* name;
        const char* executable;  // under the scratch folder
        const char* assets;      // where the assets are copied under the scratch folder, if anywhere
        std::string arguments, environment;
        int exitCode;
        std::string err;  // with "$S" for the scratch folder
    } cases[] = {
        {"an installed game", "prefix/bin/forgecamp", "prefix/share/forgecamp/assets", "", "", 0, ""},
        {"assets beside it", "game/forgecamp", "game/assets", "", "", 0, ""},
        {"assets named on the command line", "game/forgecamp", "elsewhere", "--assets $S/elsewhere", "", 0,
         ""},
        {"assets named in the environment", "game/forgecamp", "elsewhere", "",
         "FORGECAMP_ASSETS=$S/elsewhere", 0, ""},
        {"the command line before the environment", "game/forgecamp", "elsewhere", "--assets $S/elsewhere",
         "FORGECAMP_ASSETS=$S/nowhere", 0, ""},
        {"no assets anywhere", "game/forgecamp", nullptr, "", "", 1,
         "forgecamp: cannot find the game's assets in $S/game/assets or $S/share/forgecamp/assets; name "
         "their "
         "folder with --assets DIR or FORGECAMP_ASSETS\n"},
        {"a folder without assets", "game/forgecamp", "game/assets", "--assets $S/nowhere", "", 1,
         "forgecamp: no game assets in $S/nowhere (it has no Resources folder)\n"},
    };
    for (const Case& c : cases) {
        Scratch scratch;
        const auto expand = [&](std::string text) {
            for (size_t at; (at = text.find("$S")) != std::string::npos;) text.replace(at, 2, scratch.path);
            return text;
        };
        const std::string executable = scratch.path + "/" + c.executable;
        PlaceGame(executable);
        if (c.assets) {
            fs::create_directories(fs::path(scratch.path + "/" + c.assets).parent_path());
            fs::copy(eng::AssetRoot::Path(), scratch.path + "/" + c.assets, fs::copy_options::recursive);
        }
        const std::string data = scratch.path + "/data";
        const Ran run =
            Shell("env -u FORGECAMP_ASSETS " + expand(c.environment) + " " + Quoted(executable) +
                      " --headless --seconds 5 --data-dir " + Quoted(data) + " " + expand(c.arguments),
                  scratch);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name << "\n" << run.err;
        EXPECT_EQ(run.err, expand(c.err)) << c.name;
        EXPECT_EQ(eng::Files::Exists(data + "/PlayerData.json"), c.exitCode == 0)
            << c.name << ": the game saved";
    }
}

TEST(HostileInput, TheCommandLineRefusesWhatWouldRunForeverOrQuietlyDoNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string error;  // empty: the arguments are taken
    } cases[] = {
        {{"--seconds", "nan"}, "--seconds needs a number of seconds (0 or more), not 'nan'"},
        {{"--seconds", "inf"}, "--seconds needs a number of seconds (0 or more), not 'inf'"},
        {{"--seconds", "-infinity"}, "--seconds needs a number of seconds (0 or more), not '-infinity'"},
        {{"--seconds", "1e40"}, "--seconds needs a number of seconds (0 or more), not '1e40'"},
        {{"--seconds", "-1"}, "--seconds needs a number of seconds (0 or more), not '-1'"},
        {{"--seconds", "2s"}, "--seconds needs a number of seconds (0 or more), not '2s'"},
        {{"--seconds", "2.5"}, ""},
        {{"--seconds", "0"}, ""},
        {{"--data-dir", ""}, "--data-dir needs a name, not an empty one"},
        {{"--assets", ""}, "--assets needs a name, not an empty one"},
        {{"--screenshot", ""}, "--screenshot needs a name, not an empty one"},
        {{"--headless", "--screenshot", "shot.png"},
         "--screenshot draws the frame, which --headless never does; without --headless it needs no display "
         "either (SDL_VIDEODRIVER=offscreen)"},
        {{"--screenshot", "shot.png", "--headless"},
         "--screenshot draws the frame, which --headless never does; without --headless it needs no display "
         "either (SDL_VIDEODRIVER=offscreen)"},
        {{"--screenshot", "shot.png"}, ""},
        {{"--assets"}, "--assets needs a value"},
        {{"--help"}, ""},
        {{"-h"}, ""},
        {{"--verbose"}, "unknown argument '--verbose'"},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv{const_cast<char*>("forgecamp")};
        for (const std::string& argument : c.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        std::string error;
        const auto options = Options::Parse(static_cast<int>(argv.size()), argv.data(), error);
        const std::string line = c.arguments.empty() ? "" : c.arguments.front() + " ...";
        EXPECT_EQ(options.has_value(), c.error.empty()) << line;
        EXPECT_EQ(error, c.error) << line;
    }
}

// --help prints the usage on stdout and exits 0; a refused argument says why with the usage and exits 2.
TEST(HostileInput, HelpPrintsTheUsageAndARefusedArgumentExitsTwo) {
    struct Case {
        std::string arguments;
        int exitCode;
        std::string out, err;
    } cases[] = {
        {"--help", 0, Options::Usage(), ""},
        {"-h", 0, Options::Usage(), ""},
        {"--headless --help", 0, Options::Usage(), ""},
        {"--seconds nan", 2, "",
         std::string("forgecamp: --seconds needs a number of seconds (0 or more), not 'nan'\n") +
             Options::Usage()},
        {"--data-dir ''", 2, "",
         std::string("forgecamp: --data-dir needs a name, not an empty one\n") + Options::Usage()},
    };
    for (const Case& c : cases) {
        Scratch scratch;
        const Ran run = Shell(Game() + " " + c.arguments, scratch);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_EQ(run.out, c.out) << c.arguments;
        EXPECT_EQ(run.err, c.err) << c.arguments;
    }
}

// Without --log, warnings and errors still reach stderr: a run whose saves all fail says so.
TEST(HostileInput, SaveFailuresReachStderrWithoutTheLogOption) {
    Scratch scratch;
    const std::string data = scratch.path + "/data";
    fs::create_directories(data + "/PlayerData.json");  // a folder where the save goes: every write fails
    const Ran run = Shell(Game() + " --headless --seconds 3 --data-dir " + Quoted(data), scratch);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "error: Save failed to " + data + "/PlayerData.json\n") << "said once, as an error";
}

// The saves' folder follows the XDG rule: XDG_DATA_HOME only when it is an absolute path, else
// HOME's, else the account's home folder.
TEST(HostileInput, TheDataFolderFollowsTheXdgRule) {
    struct Environment {
        const char* name;
        std::optional<std::string> value;
    };
    struct Case {
        std::optional<std::string> xdg, home;
        std::function<std::string()> expected;
    } cases[] = {
        {"/x/data", "/h", [] { return "/x/data/forgecamp"; }},
        {"relative/data", "/h", [] { return "/h/.local/share/forgecamp"; }},
        {"", "/h", [] { return "/h/.local/share/forgecamp"; }},
        {std::nullopt, "/h", [] { return "/h/.local/share/forgecamp"; }},
        {std::nullopt, std::nullopt,
         [] { return std::string(::getpwuid(::geteuid())->pw_dir) + "/.local/share/forgecamp"; }},
        {"relative", "relative-home",
         [] { return std::string(::getpwuid(::geteuid())->pw_dir) + "/.local/share/forgecamp"; }},
    };
    std::vector<Environment> saved;
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
        const char* value = std::getenv(name);
        saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
    }
    const auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    };
    for (const Case& c : cases) {
        put("XDG_DATA_HOME", c.xdg);
        put("HOME", c.home);
        EXPECT_EQ(eng::DataDir::Default(), c.expected())
            << "XDG_DATA_HOME=" << c.xdg.value_or("(unset)") << " HOME=" << c.home.value_or("(unset)");
    }
    for (const Environment& e : saved) put(e.name, e.value);
}
