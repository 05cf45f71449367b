#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The app's private data directory, where saves live.
class DataDir {
public:
    // By the XDG rule: $XDG_DATA_HOME/forgecamp when XDG_DATA_HOME is an absolute path, else
    // $HOME/.local/share/forgecamp, with HOME (when unset or relative) the home folder of the
    // user's account. Nothing when no home folder is known.
    static std::optional<std::string> Default();
    static void Set(std::string path);
    static const std::string& Path();
    static std::string File(std::string_view name) { return Path() + "/" + std::string(name); }
};

}  // namespace eng
