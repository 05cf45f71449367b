#include "app/Options.h"

#include <charconv>
#include <cmath>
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
        // A folder or file name; an empty one would quietly mean the default or the current folder.
        auto name = [&](std::string& into) {
            const char* v = value();
            if (!v) return false;
            if (!*v) {
                error = arg + " needs a name, not an empty one";
                return false;
            }
            into = v;
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--log") {
            options.log = true;
        } else if (arg == "--seconds") {
            const char* v = value();
            if (!v) return std::nullopt;
            float seconds = 0;
            auto [end, ec] = std::from_chars(v, v + std::strlen(v), seconds);
            if (ec != std::errc() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
                error = "--seconds needs a number of seconds (0 or more), not '" + std::string(v) + "'";
                return std::nullopt;
            }
            options.seconds = seconds;
        } else if (arg == "--data-dir") {
            if (!name(options.dataDir)) return std::nullopt;
        } else if (arg == "--assets") {
            if (!name(options.assets)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!name(options.screenshot)) return std::nullopt;
        } else if (arg == "--scene") {
            if (!name(options.scene)) return std::nullopt;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    if (options.headless && !options.screenshot.empty() && !options.help) {
        error =
            "--screenshot draws the frame, which --headless never does; without --headless it needs "
            "no display either (SDL_VIDEODRIVER=offscreen)";
        return std::nullopt;
    }
    return options;
}

const char* Options::Usage() {
    return "usage: forgecamp [--headless] [--seconds S] [--data-dir DIR] [--assets DIR] [--log]\n"
           "                 [--screenshot FILE] [--scene NAME] [--help]\n"
           "  --headless         no window: the clock advances 1/60 s per frame, as fast as it can\n"
           "  --seconds S        quit after S seconds of game time (a number, 0 or more)\n"
           "  --data-dir DIR     where saves live (default: $XDG_DATA_HOME/forgecamp, else\n"
           "                     ~/.local/share/forgecamp)\n"
           "  --assets DIR       the game's assets folder (default: $FORGECAMP_ASSETS, else the one\n"
           "                     beside the executable)\n"
           "  --log              print the whole engine log to stderr (warnings and errors always are)\n"
           "  --screenshot FILE  save the frame shown after --seconds (default 5) as a PNG, then quit\n"
           "  --scene NAME       open the scene NAME after the boot, in place of the stored one\n"
           "  -h, --help         print this and exit\n";
}
