#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

namespace {

const char* const kTemporaryMark = ".tmp-";

std::string TemporaryFor(const std::string& path) {
    return path + kTemporaryMark + std::to_string(::getpid());
}

bool IsRunning(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Removes "<target>.tmp-<pid>" files whose writer is no longer running: what a writer killed
// mid-write leaves behind. A live writer's file is left for it to finish.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + kTemporaryMark;
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        auto [last, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (failed != std::errc() || last != digits.data() + digits.size() || pid <= 0) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && !IsRunning(pid)) fs::remove(entry->path(), ignored);
    }
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
    std::error_code error;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    std::string temporary = TemporaryFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            break;
        }
        written += static_cast<size_t>(n);
    }
    bool ok = written == text.size();
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    RemoveStaleTemporaries(target);
    return true;
}

bool Files::Remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

std::optional<std::string> Files::MoveAside(const std::string& path, const std::string& suffix) {
    std::error_code error;
    std::string target = path + "." + suffix;
    for (int n = 2; fs::exists(target, error); ++n) target = path + "." + suffix + "-" + std::to_string(n);
    fs::rename(path, target, error);
    if (error) return std::nullopt;
    return target;
}

}  // namespace eng
