#include "game/core/JsonReader.h"

std::string JsonReader::Text(const Path& at) {
    if (!at.parent) return {};
    std::string text = Text(*at.parent);
    if (at.name.empty()) return text + "[" + std::to_string(at.index) + "]";
    return text.empty() ? std::string(at.name) : text + "." + std::string(at.name);
}
