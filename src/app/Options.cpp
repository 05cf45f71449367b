#include "app/Options.h"

#include <charconv>
#include <cstring>

std::optional<Options> Options::Parse(int argc, char** argv, std::string& error) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--seconds") {
            const char* v = value();
            if (!v) return std::nullopt;
            float seconds = 0;
            auto [end, ec] = std::from_chars(v, v + std::strlen(v), seconds);
            if (ec != std::errc() || *end != '\0' || seconds < 0) {
                error = "--seconds needs a number of seconds, not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--data-dir") {
            const char* v = value();
            if (!v) return std::nullopt;
            options.dataDir = v;
        } else if (arg == "--screenshot") {
            const char* v = value();
            if (!v) return std::nullopt;
            options.screenshot = v;
        } else if (arg == "--scene") {
            const char* v = value();
            if (!v) return std::nullopt;
            options.scene = v;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    return options;
}

const char* Options::Usage() {
    return "usage: forgecamp [--headless] [--seconds S] [--data-dir DIR] [--log] [--screenshot FILE] "
           "[--scene NAME]\n";
}
