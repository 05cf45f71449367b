#pragma once
#include <string>

// Runs the built game as its own process, in a folder of the test's own.

// A folder of the test's own, removed at the end.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string path;
};

struct Ran {
    int exitCode = -1;
    std::string out, err;
};

// Runs a command in the shell, its output caught in files of `scratch`; a game that does not stop
// on its own is stopped after two minutes and fails the test (exit code 124).
Ran Shell(const std::string& command, const Scratch& scratch);

// The game built beside this test.
std::string Game();

// The game's executable placed at `to`: a second name for the built file where the folder allows,
// so that it finds what is beside `to`, not what is beside the build.
void PlaceGame(const std::string& to);

std::string Quoted(const std::string& text);
