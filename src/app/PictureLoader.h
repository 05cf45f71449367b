#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Reads the picture a sprite names, Pictures/<sprite>.png beside the other assets, into RGBA
// pixels (top row first). A name with no usable picture (no file, not a PNG, cut short, or
// larger than kMaxSide on a side) gives the placeholder, and the first such read of a name
// writes one log line. Knows nothing of GL, so it works without a window.
class PictureLoader {
public:
    // Far more than any icon on screen needs; a bigger picture is a mistake, not an asset.
    static constexpr int kMaxSide = 512;

    struct Pixels {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
        bool placeholder = false;
    };

    // Pictures under `folder`; by default the Pictures folder of the asset root.
    explicit PictureLoader(std::string folder = DefaultFolder());
    static std::string DefaultFolder();

    Pixels Load(std::string_view sprite);
    // A magenta and black checker, so a missing picture shows.
    static Pixels Placeholder();

private:
    // The decoded picture, or empty pixels with `problem` saying why.
    Pixels Decode(std::string_view sprite, std::string& problem) const;

    std::string folder_;
    std::set<std::string, std::less<>> reported_;
};
