#pragma once

class SFXManager;
namespace eng::testing {
class Driver;
}

// Spawns the sound player the boot scene keeps: an "SFXManager" with four effect sources under
// "SFXPlayer" and a looping music source under "MusicPlayer". Call it inside the driver's Build.
SFXManager& SpawnSoundPlayer(eng::testing::Driver& driver);
