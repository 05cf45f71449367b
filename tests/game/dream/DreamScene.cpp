/*
 * Starts a scene for the tests by writing the save first, then spawning the record keeper and
 * sound player, and loading last; also reads the record back and counts clip plays.
 */
#include "DreamScene.h"

#include <algorithm>

#include "SoundPlayer.h"
#include "engine/audio/AudioLog.h"
#include "engine/io/Files.h"
#include "game/core/DATA.h"

void StartScene(eng::testing::Driver& driver, const std::string& save, std::string_view scene) {
    eng::Files::WriteAtomic(DATA::SavePath(), save);
    driver.Spawn<DATA>("DATA");
    driver.Build([&] { SpawnSoundPlayer(driver); });
    driver.LoadScene(scene);
    driver.Step();
}

eng::Json SavedRecord() {
    // value() throws when nothing could be read, so a missing record fails the test.
    return eng::Json::parse(eng::Files::Read(DATA::SavePath()).value());
}

long Plays(std::string_view path) {
    return std::ranges::count_if(eng::AudioLog::plays(),
                                 [&](const eng::AudioLog::Play& play) { return play.clip == path; });
}
