#include "GameProcess.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/assets/AssetRoot.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;

Scratch::Scratch() {
    std::string base = fs::temp_directory_path().string() + "/forgecamp-start-XXXXXX";
    if (char* made = ::mkdtemp(base.data())) path = made;
}

Scratch::~Scratch() {
    std::error_code error;
    fs::remove_all(path, error);
}

Ran Shell(const std::string& command, const Scratch& scratch) {
    const std::string out = scratch.path + "/stdout", err = scratch.path + "/stderr";
    const int status = std::system(("timeout 120 " + command + " >'" + out + "' 2>'" + err + "'").c_str());
    Ran run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = eng::Files::Read(out).value_or("");
    run.err = eng::Files::Read(err).value_or("");
    fs::remove(out);
    fs::remove(err);
    return run;
}

std::string Game() {
    return eng::AssetRoot::ExecutableDir() + "/forgecamp";
}

void PlaceGame(const std::string& to) {
    fs::create_directories(fs::path(to).parent_path());
    std::error_code error;
    fs::create_hard_link(Game(), to, error);
    if (error) fs::copy_file(Game(), to);
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}
