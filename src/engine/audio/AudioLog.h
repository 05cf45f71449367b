#pragma once
#include <string>
#include <vector>

namespace eng {

// What was started through audio sources, for tests to read.
struct AudioLog {
    struct Play {
        std::string clip;
        bool loop;
        float volume;
    };
    static std::vector<Play>& plays() {
        static std::vector<Play> p;
        return p;
    }
};

}  // namespace eng
