#pragma once
#include <string>
#include <vector>

namespace eng {

// What the recording backend was asked to play, for tests to read.
struct AudioLog {
    struct Play {
        std::string clip;  // the clip's asset path
        bool loop;
        float volume;
        float pitch = 1;
        int voice = 0;
        bool stopped = false;  // cut off before its end
    };
    static std::vector<Play>& plays() {
        static std::vector<Play> p;
        return p;
    }
};

}  // namespace eng
