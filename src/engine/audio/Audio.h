#pragma once
#include "engine/audio/AudioBackend.h"

namespace eng {

// The backend audio sources play through: the recorder, unless the front end switches to the mixer.
class Audio {
public:
    static AudioBackend& Backend();
    // Opens the sound device. When none opens: false, one log line, and the game goes on silently.
    static bool UseMixer();
    // Closes the device, if one is open. The front end calls it before SDL_Quit.
    static void UseRecorder();
};

}  // namespace eng
