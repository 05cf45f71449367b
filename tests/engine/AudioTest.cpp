#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/testing/Driver.h"

using eng::AudioLog;
using eng::AudioSource;
using eng::testing::Driver;

namespace {

struct WavFormat {
    int channels = 1;
    int rate = 22050;
    int bits = 16;
    uint32_t dataBytes = 22050 * 2;
    bool extraChunks = false;  // an odd-sized chunk first and a longer "fmt " chunk
};

void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

std::string Wav(const WavFormat& f) {
    std::string body = "WAVE";
    if (f.extraChunks) {
        body += "LIST";
        PutLittleEndian(body, 3, 4);
        body += std::string("abc") + '\0';
    }
    body += "fmt ";
    PutLittleEndian(body, f.extraChunks ? 18 : 16, 4);
    PutLittleEndian(body, 1, 2);
    PutLittleEndian(body, f.channels, 2);
    PutLittleEndian(body, f.rate, 4);
    PutLittleEndian(body, f.rate * f.channels * f.bits / 8, 4);
    PutLittleEndian(body, f.channels * f.bits / 8, 2);
    PutLittleEndian(body, f.bits, 2);
    if (f.extraChunks) PutLittleEndian(body, 0, 2);
    body += "data";
    PutLittleEndian(body, f.dataBytes, 4);
    body += std::string(f.dataBytes, '\0');
    std::string file = "RIFF";
    PutLittleEndian(file, static_cast<uint32_t>(body.size()), 4);
    return file + body;
}

// Points Resources at a folder of the test's own for as long as it lives.
class ResourceFolder {
public:
    explicit ResourceFolder(const Driver& driver)
        : previous_(eng::Resources::Root()), root_(driver.dataDir() + "/Resources") {
        eng::Resources::SetRoot(root_);
    }
    ~ResourceFolder() { eng::Resources::SetRoot(previous_); }

    void Write(const std::string& file, const std::string& bytes) const {
        std::filesystem::path path = root_ + "/" + file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

private:
    std::string previous_, root_;
};

struct Counter {
    int n = 0;
};
void from_json(const eng::Json& json, Counter& counter) {
    counter.n = json.at("n");
}

}  // namespace

TEST(AudioClip, LengthIsReadFromTheWavHeader) {
    struct Case {
        const char* name;
        WavFormat format;
        float seconds;
    } cases[] = {
        {"mono16", {1, 22050, 16, 11025 * 2, false}, 0.5f},
        {"stereo16", {2, 44100, 16, 44100 * 4, false}, 1.0f},
        {"mono8", {1, 8000, 8, 2000, false}, 0.25f},
        {"chunks", {1, 22050, 16, 22050 * 3, true}, 1.5f},
    };
    Driver driver;
    ResourceFolder folder(driver);
    for (const auto& c : cases) {
        folder.Write(std::string("Clips/") + c.name + ".wav", Wav(c.format));
        auto clip = eng::AudioClip::Load(std::string("Clips/") + c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4f) << c.name;
        EXPECT_EQ(clip->path(), std::string("Clips/") + c.name);
        EXPECT_EQ(eng::AudioClip::Load(std::string("Clips/") + c.name), clip) << "one instance per path";
    }
}

TEST(AudioClip, MissingOrBrokenClipIsSilenceWithALogLine) {
    std::string noData = Wav({}).substr(0, 36);
    std::string headerOnly = Wav({}).substr(0, 44);
    std::string halfData = Wav({}).substr(0, 44 + 22050);
    struct Case {
        std::string path;
        std::optional<std::string> bytes;
        std::string logged;
    } cases[] = {
        {"Clips/none", std::nullopt, "audio clip not found: 'Clips/none'"},
        {"Clips/text", "not a sound", "'Clips/text' is not a readable WAV file"},
        {"Clips/cut", noData, "'Clips/cut' is not a readable WAV file"},
        {"Clips/header", headerOnly, "audio clip 'Clips/header' holds no sound"},
        {"Clips/half", halfData,
         "audio clip 'Clips/half' holds 22050 bytes of sound where its header promises 44100"},
        {"Clips/empty", Wav({.dataBytes = 0}), "audio clip 'Clips/empty' holds no sound"},
        {"../outside", std::nullopt, "audio clip path refused: '../outside'"},
    };
    for (const auto& c : cases) {
        Driver driver;
        ResourceFolder folder(driver);
        if (c.bytes) folder.Write(c.path + ".wav", *c.bytes);
        EXPECT_FALSE(eng::AudioClip::Load(c.path)) << c.path;
        EXPECT_TRUE(driver.LogContains(c.logged)) << c.path;

        auto& source = driver.Spawn<AudioSource>("Source");
        source.clip = c.path;
        source.Play();
        EXPECT_FALSE(source.isPlaying()) << c.path;
        EXPECT_TRUE(AudioLog::plays().empty()) << c.path;
        source.Play();
        const auto said = std::ranges::count_if(driver.log(), [&](const eng::LogLine& line) {
            return line.text.find(c.logged) != std::string::npos;
        });
        EXPECT_EQ(said, 1) << c.path << ": said once, not on every play";
    }
}

TEST(AudioSource, PlayLastsTheClipLengthAtItsPitchInUnscaledTime) {
    struct Case {
        float pitch, seconds;
    } cases[] = {{1, 1}, {2, 0.5f}, {0.5f, 2}};
    for (auto c : cases) {
        Driver driver;
        ResourceFolder folder(driver);
        folder.Write("Clips/second.wav", Wav({1, 22050, 16, 22050 * 2, false}));
        eng::Time::timeScale = 0;
        auto& source = driver.Spawn<AudioSource>("Source");
        source.clip = "Clips/second";
        source.pitch = c.pitch;
        source.Play();
        driver.Advance(c.seconds - 0.05f);
        EXPECT_TRUE(source.isPlaying()) << "pitch " << c.pitch;
        driver.Advance(0.1f);
        EXPECT_FALSE(source.isPlaying()) << "pitch " << c.pitch;
        source.Stop();
        ASSERT_EQ(AudioLog::plays().size(), 1u);
        EXPECT_FLOAT_EQ(AudioLog::plays()[0].pitch, c.pitch);
        EXPECT_FALSE(AudioLog::plays()[0].stopped) << "a sound that ended is not cut off";
    }
}

TEST(AudioSource, LoopPlaysUntilStopped) {
    Driver driver;
    ResourceFolder folder(driver);
    folder.Write("Clips/second.wav", Wav({}));
    auto& source = driver.Spawn<AudioSource>("Source");
    source.clip = "Clips/second";
    source.loop = true;
    source.Play();
    driver.Advance(10);
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    ASSERT_EQ(AudioLog::plays().size(), 1u);
    EXPECT_TRUE(AudioLog::plays()[0].loop);
    EXPECT_TRUE(AudioLog::plays()[0].stopped);
}

TEST(AudioSource, PlayCutsTheSourceOneShotsLayerOverIt) {
    Driver driver;
    ResourceFolder folder(driver);
    folder.Write("Clips/a.wav", Wav({}));
    folder.Write("Clips/b.wav", Wav({}));
    auto& source = driver.Spawn<AudioSource>("Source");
    source.clip = "Clips/a";
    source.volume = 0.8f;
    source.Play();
    source.Play();
    source.PlayOneShot("Clips/b", 0.5f);
    const auto& plays = AudioLog::plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_TRUE(plays[0].stopped) << "a second Play restarts the clip";
    EXPECT_FALSE(plays[1].stopped) << "a one-shot leaves the clip playing";
    EXPECT_EQ(plays[2].clip, "Clips/b");
    EXPECT_FLOAT_EQ(plays[2].volume, 0.4f);
    EXPECT_EQ(source.clip->path(), "Clips/a");

    source.gameObject().SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(plays[1].stopped && plays[2].stopped) << "a disabled source falls silent";
}

TEST(Resources, LoadAsyncIsDoneOnTheNextFrame) {
    Driver driver;
    ResourceFolder folder(driver);
    folder.Write("Counters/Three.json", R"({"n": 3})");
    auto found = eng::Resources::LoadAsync<Counter>("Counters/Three");
    auto missing = eng::Resources::LoadAsync<Counter>("Counters/None");
    EXPECT_FALSE(found->isDone);
    EXPECT_FALSE(missing->isDone);
    driver.Step();
    ASSERT_TRUE(found->isDone);
    ASSERT_TRUE(found->asset);
    EXPECT_EQ(found->asset->n, 3);
    EXPECT_EQ(found->asset, eng::Resources::Load<Counter>("Counters/Three")) << "the shared instance";
    EXPECT_TRUE(missing->isDone);
    EXPECT_FALSE(missing->asset);
    EXPECT_TRUE(driver.LogContains("Counters/None"));
}
