#include "engine/render/RichText.h"

#include <algorithm>
#include <array>

namespace eng {

namespace {

constexpr std::array<std::string_view, 9> kTags{"b",    "i",      "u",        "s",   "color",
                                                "size", "sprite", "material", "mark"};

// The length of the markup tag at the start of `text`, or 0 when it does not start with one.
size_t TagLength(std::string_view text) {
    size_t close = text.find('>');
    if (text.size() < 3 || text[0] != '<' || close == std::string_view::npos) return 0;
    std::string_view inside = text.substr(1, close - 1);
    if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
    std::string_view name = inside.substr(0, std::min(inside.find_first_of("= "), inside.size()));
    return std::ranges::find(kTags, name) != kTags.end() ? close + 1 : 0;
}

}  // namespace

std::string RichText::Plain(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    while (!text.empty()) {
        size_t tag = TagLength(text);
        if (tag > 0) {
            text.remove_prefix(tag);
        } else {
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

}  // namespace eng
