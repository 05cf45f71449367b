#include <gtest/gtest.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Log.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "engine/testing/Driver.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/core/DATA.h"

using eng::testing::Driver;
namespace fs = std::filesystem;

namespace {

constexpr int kRounds = 200;

// The record saved at a step: the coins tell the step, and long base camp entries that differ from
// step to step make the file big enough that writing it takes real time.
PlayerData RecordAt(int step) {
    PlayerData record = PlayerData::CreateNew(4242);
    record.currency.coin = step;
    for (int i = 0; i < 16; ++i) {
        const std::string name =
            "Stone " + std::to_string(i) + std::string(4000, static_cast<char>('a' + (step + i) % 26));
        record.storagesBaseCamp.push_back({name, step + i, i % 2 == 0});
    }
    return record;
}

// A save with an unreadable member, so loading it writes the ".repaired" copy.
std::string NeedsRepairAt(int step) {
    eng::Json json = RecordAt(step);
    json["level"] = "high";
    return json.dump();
}

std::string DamagedAt(int step) {
    return "damaged save " + std::to_string(step) + " " + std::string(1000, '#');
}

const std::string kPngSignature = "\x89PNG\r\n\x1a\n";

// Binary, NUL bytes included, the size of a screenshot.
std::string ImageAt(int step) {
    std::string image = kPngSignature + std::to_string(step) + '\0';
    const size_t header = image.size();
    image.resize(200000);
    for (size_t i = header; i < image.size(); ++i) image[i] = static_cast<char>((i * 7 + step) % 256);
    return image;
}

std::optional<int> LeadingNumber(const std::string& text, size_t from) {
    int number = 0;
    if (from >= text.size()) return std::nullopt;
    auto [end, error] = std::from_chars(text.data() + from, text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    return number;
}

std::optional<int> CoinsOf(const std::string& text) {
    eng::Json json = eng::Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.contains("currency") || !json["currency"].contains("coin"))
        return std::nullopt;
    return json["currency"]["coin"].get<int>();
}

// The step whose text the file holds whole; nothing when there is no file. A file that is not
// exactly the text of some step fails the test.
std::optional<int> WholeFileStep(const std::string& path, std::string (*textAt)(int),
                                 std::optional<int> (*stepOf)(const std::string&)) {
    if (!fs::exists(path)) return std::nullopt;
    const std::string text = eng::Files::Read(path).value_or("");
    const std::optional<int> step = stepOf(text);
    if (!step || text != textAt(*step)) {
        ADD_FAILURE() << path << " is torn (" << text.size() << " bytes)";
        return std::nullopt;
    }
    return step;
}

std::optional<int> SavedStep(DATA& data) {
    const std::string path = DATA::SavePath();
    if (!fs::exists(path)) return std::nullopt;
    const size_t logged = eng::Log::Captured().size();
    data.LoadData();
    const auto& log = eng::Log::Captured();
    if (std::any_of(log.begin() + static_cast<std::ptrdiff_t>(logged), log.end(),
                    [](const eng::LogLine& line) { return line.text == "Load failed!"; })) {
        ADD_FAILURE() << "the save does not load: it is torn";
        return std::nullopt;
    }
    for (const char* suffix : {".corrupt", ".repaired"})
        EXPECT_FALSE(fs::exists(path + suffix)) << "loading the save needed " << suffix;
    const int step = data.playerData.currency.coin;
    if (data.playerData != RecordAt(step)) {
        ADD_FAILURE() << "the loaded record is not the one saved at step " << step;
        return std::nullopt;
    }
    return step;
}

std::optional<int> RepairedCopyStep(DATA&) {
    return WholeFileStep(DATA::SavePath() + ".repaired", NeedsRepairAt, CoinsOf);
}

// Every damaged save written so far must be whole under exactly one name, the save's own or one it
// was moved aside to; the newest step is returned.
std::optional<int> DamagedSavesStep(DATA&) {
    const std::string save = fs::path(DATA::SavePath()).filename().string();
    std::map<int, std::string> holders;
    for (const auto& entry : fs::directory_iterator(eng::DataDir::Path())) {
        const std::string name = entry.path().filename().string();
        if (name != save && !name.starts_with(save + ".corrupt")) continue;
        const std::string text = eng::Files::Read(entry.path().string()).value_or("");
        const std::optional<int> step = LeadingNumber(text, std::string("damaged save ").size());
        if (!step || text != DamagedAt(*step)) {
            ADD_FAILURE() << name << " is torn (" << text.size() << " bytes)";
            continue;
        }
        auto [held, added] = holders.emplace(*step, name);
        EXPECT_TRUE(added) << "damaged save " << *step << " is both " << held->second << " and " << name;
    }
    if (holders.empty()) return std::nullopt;
    const int newest = holders.rbegin()->first;
    EXPECT_EQ(holders.size(), static_cast<size_t>(newest + 1)) << "a damaged save went missing";
    return newest;
}

std::string ScreenshotPath() {
    return eng::DataDir::File("shots/frame.png");
}

std::optional<int> ScreenshotStep(DATA&) {
    return WholeFileStep(ScreenshotPath(), ImageAt,
                         [](const std::string& text) { return LeadingNumber(text, kPngSignature.size()); });
}

// The framework's variables as saved at a step: money tells the step, a long list that differs from
// step to step makes the file big enough that writing it takes real time.
struct FrameworkVariables {
    std::shared_ptr<TolvaneEngine::IntVariable> money = std::make_shared<TolvaneEngine::IntVariable>();
    std::shared_ptr<TolvaneEngine::UniqueIntListVariable> tools =
        std::make_shared<TolvaneEngine::UniqueIntListVariable>();
    TolvaneEngine::SaveManager manager;

    FrameworkVariables() {
        money->_guid = "6f1c2a8e-money";
        tools->_guid = "e4f07b23-owned-tools";
        manager._saveables = {money, tools};
    }
    static std::vector<int> ToolsAt(int step) {
        std::vector<int> tools;
        for (int i = 0; i < 20000; ++i) tools.push_back(i * 7 + step);
        return tools;
    }
};

std::string GameDataPath() {
    return eng::DataDir::File("gamedata.json");
}

void SaveGameDataAt(int step) {
    FrameworkVariables variables;
    variables.money->_runtimeValue = step;
    variables.tools->_runtimeValue = FrameworkVariables::ToolsAt(step);
    variables.manager._savePath = GameDataPath();
    variables.manager.SaveAll();
}

std::optional<int> GameDataStep(DATA&) {
    if (!fs::exists(GameDataPath())) return std::nullopt;
    const std::string text = eng::Files::Read(GameDataPath()).value_or("");
    FrameworkVariables variables;
    std::string why;
    if (variables.manager.RestoreFromText(text, why) != TolvaneEngine::SaveManager::RestoreResult::Restored) {
        ADD_FAILURE() << "gamedata.json is torn (" << text.size() << " bytes): " << why;
        return std::nullopt;
    }
    const int step = variables.money->RuntimeValue();
    if (variables.tools->RuntimeValue() != FrameworkVariables::ToolsAt(step)) {
        ADD_FAILURE() << "gamedata.json is not the one saved at step " << step;
        return std::nullopt;
    }
    return step;
}

// A file the game writes: one step of a writer's loop, and what a kill may leave of it.
struct FileKind {
    const char* name;
    void (*write)(DATA& data, int step);
    // The newest step the files on disk hold; nothing when there are none. Fails on a torn file.
    std::optional<int> (*newestStep)(DATA& data);
};

const FileKind kFileKinds[] = {
    {"PlayerSave",
     [](DATA& data, int step) {
         data.playerData = RecordAt(step);
         data.SaveData();
     },
     SavedStep},
    // Each step puts a save that needs repairs in place and loads it.
    {"RepairedCopy",
     [](DATA& data, int step) {
         eng::Files::WriteAtomic(DATA::SavePath(), NeedsRepairAt(step));
         data.LoadData();
     },
     RepairedCopyStep},
    // Each step boots, which moves the last damaged save aside, then damages the save again.
    {"DamagedSaveMovedAside",
     [](DATA& data, int step) {
         data.LoadData();
         eng::Files::WriteAtomic(DATA::SavePath(), DamagedAt(step));
     },
     DamagedSavesStep},
    // The framework's saved variables, as AutomaticSaveLoad writes them on pause and quit.
    {"FrameworkSave", [](DATA&, int step) { SaveGameDataAt(step); }, GameDataStep},
    // What --screenshot writes: a binary file at a path of the player's choosing.
    {"Screenshot", [](DATA&, int step) { eng::Files::WriteAtomic(ScreenshotPath(), ImageAt(step)); },
     ScreenshotStep},
};

// Runs the writer's loop from `firstStep` on, writing a byte to `done` after each step. Never
// returns; the parent kills it.
[[noreturn]] void RunWriter(const FileKind& kind, DATA& data, int firstStep, int done) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    for (int step = firstStep; step < firstStep + 100000; ++step) {
        kind.write(data, step);
        const char byte = 1;
        if (::write(done, &byte, 1) != 1) break;
    }
    ::_exit(0);
}

// How long a writer takes from its start to the end of a step that replaces the file, timed in a
// scratch directory. Kills spread over that span land in every phase of a step on any machine.
int StepMicros(const FileKind& kind, DATA& data) {
    const std::string dataDir = eng::DataDir::Path();
    eng::DataDir::Set(dataDir + "-scratch");
    kind.write(data, 0);
    const auto start = std::chrono::steady_clock::now();
    const pid_t writer = ::fork();
    if (writer == 0) {
        kind.write(data, 1);
        ::_exit(0);
    }
    ::waitpid(writer, nullptr, 0);
    const auto span = std::chrono::steady_clock::now() - start;
    eng::DataDir::Set(dataDir);
    fs::remove_all(dataDir + "-scratch");
    return static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(span).count());
}

int CountBytes(int fd) {
    int count = 0;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) count += static_cast<int>(n);
    return count;
}

bool TemporaryOf(pid_t writer) {
    const std::string suffix = ".tmp-" + std::to_string(writer);
    for (const auto& entry : fs::recursive_directory_iterator(eng::DataDir::Path()))
        if (entry.path().string().ends_with(suffix)) return true;
    return false;
}

int CountTemporaries() {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(eng::DataDir::Path()))
        count += entry.path().filename().string().find(".tmp-") != std::string::npos;
    return count;
}

void PrintTo(const FileKind& kind, std::ostream* out) {
    *out << kind.name;
}

class KillDuringWrite : public testing::TestWithParam<FileKind> {};

}  // namespace

// A writer is killed at a random moment, again and again: what is on disk is always the whole file of
// the last step that finished or of the one in flight, never a torn one and never an older one.
TEST_P(KillDuringWrite, LeavesTheLastFinishedOrTheNextWholeFile) {
    const FileKind& kind = GetParam();
    Driver driver;
    DATA& data = driver.Spawn<DATA>("DATA");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killDelay(0, StepMicros(kind, data));
    int newest = -1;  // no file yet
    int killedMidWrite = 0;
    for (int round = 0; round < kRounds && !HasFailure(); ++round) {
        int done[2];
        ASSERT_EQ(::pipe(done), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(done[0]);
            RunWriter(kind, data, newest + 1, done[1]);
        }
        ::close(done[1]);
        const int delay = killDelay(random);
        // The pause picks the moment of the kill; nothing waits on it for a result.
        ::usleep(static_cast<useconds_t>(delay));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        const int finished = CountBytes(done[0]);
        ::close(done[0]);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after " + std::to_string(delay) +
                     " us and " + std::to_string(finished) + " finished steps");
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
        killedMidWrite += TemporaryOf(writer);

        const int found = kind.newestStep(data).value_or(-1);
        const int lastFinished = newest + finished;
        EXPECT_GE(found, lastFinished) << "a finished write was lost";
        EXPECT_LE(found, lastFinished + 1) << "a step that never ran is on disk";
        newest = found;
    }
    if (HasFailure()) return;
    EXPECT_GT(killedMidWrite, 0) << "no kill landed during a write";

    kind.write(data, newest + 1);
    EXPECT_EQ(kind.newestStep(data), newest + 1);
    EXPECT_EQ(CountTemporaries(), 0) << "a write leaves the temporary files of killed writers behind";
}

INSTANTIATE_TEST_SUITE_P(FileKinds, KillDuringWrite, testing::ValuesIn(kFileKinds),
                         [](const testing::TestParamInfo<FileKind>& info) { return info.param.name; });
