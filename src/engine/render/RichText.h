#pragma once
#include <string>
#include <string_view>

namespace eng {

// Rich-text labels carry markup such as <b>, <color=#ffcc00> and <size=30>.
struct RichText {
    // The text without its markup tags; other angle brackets stay.
    static std::string Plain(std::string_view text);
};

}  // namespace eng
