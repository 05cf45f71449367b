#pragma once
#include <string>
#include <string_view>

namespace eng {

// The app's private data directory, where saves live.
class DataDir {
public:
    // $XDG_DATA_HOME/forgecamp, else ~/.local/share/forgecamp.
    static std::string Default();
    static void Set(std::string path);
    static const std::string& Path();
    static std::string File(std::string_view name) { return Path() + "/" + std::string(name); }
};

}  // namespace eng
