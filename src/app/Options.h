#pragma once
#include <optional>
#include <string>

// Command-line options of forgecamp.
struct Options {
    bool help = false;  // print the usage and exit
    bool headless = false;
    std::optional<float> seconds;  // quit after this much unscaled time
    std::string dataDir;           // empty: the default data directory
    std::string assets;            // empty: FORGECAMP_ASSETS, else the assets beside the executable
    bool log = false;
    std::string screenshot;  // with the window: save the last frame here as a PNG
    std::string scene;       // opened after the boot in place of the stored scene

    // Parses argv; on a bad argument returns nothing and writes `error`.
    static std::optional<Options> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
