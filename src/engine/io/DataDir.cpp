#include "engine/io/DataDir.h"

#include <cstdlib>

namespace eng {

namespace {
std::string& Current() {
    static std::string path = DataDir::Default();
    return path;
}
}  // namespace

std::string DataDir::Default() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/forgecamp";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/forgecamp";
    return "forgecamp-data";
}

void DataDir::Set(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    Current() = std::move(path);
}

const std::string& DataDir::Path() {
    return Current();
}

}  // namespace eng
