#include "engine/io/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace eng {

namespace {

// Tests and benchmarks set their own folder; only the game's main() relies on the default.
std::string& Current() {
    static std::string path = DataDir::Default().value_or("forgecamp-data");
    return path;
}

// An environment variable that names an absolute path, or nothing.
const char* AbsolutePath(const char* variable) {
    const char* value = std::getenv(variable);
    return value && value[0] == '/' ? value : nullptr;
}

}  // namespace

std::optional<std::string> DataDir::Default() {
    if (const char* xdg = AbsolutePath("XDG_DATA_HOME")) return std::string(xdg) + "/forgecamp";
    const char* home = AbsolutePath("HOME");
    if (!home) {
        const passwd* account = ::getpwuid(::geteuid());
        if (account && account->pw_dir && account->pw_dir[0] == '/') home = account->pw_dir;
    }
    if (!home) return std::nullopt;
    return std::string(home) + "/.local/share/forgecamp";
}

void DataDir::Set(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    Current() = std::move(path);
}

const std::string& DataDir::Path() {
    return Current();
}

}  // namespace eng
