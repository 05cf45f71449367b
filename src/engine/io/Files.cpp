/*
 * Reads, replaces, moves and links whole files by path, telling of failure through return values.
 * WriteAtomic ties the helpers together: it fills a temporary beside the target, flushes it,
 * renames it over the target, flushes the folder and then sweeps out what dead writers left. Link
 * falls back on Read and WriteAtomic, and MoveAside takes its name from FreeName. The shared state
 * is the flush switch and the set of targets already swept.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <set>

namespace eng {

namespace fs = std::filesystem;

namespace {

const char* const kTemporaryMark = ".tmp-";

std::string TemporaryFor(const std::string& path) {
    // Process 812 writes "a.json" through "a.json.tmp-812". The pid keeps two processes off the
    // same temporary and tells RemoveStaleTemporaries whose it was; staying in the target's folder
    // lets rename work within one file system.
    return path + kTemporaryMark + std::to_string(::getpid());
}

bool IsRunning(pid_t pid) {
    // Signal 0 delivers nothing and only tests for the process. A refusal such as EPERM still
    // proves that it exists, so ESRCH alone counts as gone.
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

fs::path FolderOf(const fs::path& target) {
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Removes "<target>.tmp-<pid>" files whose writer is no longer running: what a writer killed
// mid-write leaves behind. A live writer's file is left for it to finish.
void RemoveStaleTemporaries(const fs::path& target) {
    const std::string prefix = target.filename().string() + kTemporaryMark;
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t pid = 0;
        auto [last, failed] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        // The rest of the name must be a whole positive number, so ".tmp-12x" is left alone. Zero
        // and negative values would make kill address process groups.
        if (failed != std::errc() || last != digits.data() + digits.size() || pid <= 0) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && !IsRunning(pid)) fs::remove(entry->path(), ignored);
    }
}

// Once per target and run: later writes of the same target find nothing new to remove.
void RemoveStaleTemporariesOnce(const std::string& path) {
    static std::set<std::string, std::less<>> done;
    if (done.insert(path).second) RemoveStaleTemporaries(path);
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

int OpenForWriting(const std::string& path) {
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

// After a rename: the folder's entry reaches the disk too. A folder that cannot be flushed leaves
// the new file in place, only less sure to survive a power cut.
void FlushFolder(const fs::path& target) {
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

}  // namespace

bool Files::Exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> Files::Read(const std::string& path, std::string* error) {
    const auto fail = [&](int reason) {
        if (error) *error = std::strerror(reason);
        return std::nullopt;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(errno);
    struct stat status {};
    const bool sized = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
    // A regular file is read in one call of its size; anything else (a pipe, /proc) to its end.
    std::string text(sized ? static_cast<size_t>(status.st_size) : 4096, '\0');
    size_t length = 0;
    // A sized file ends at its size, or earlier at end of file if it shrank meanwhile. Otherwise
    // the buffer doubles from 4096 until read returns 0.
    while (!(sized && length == static_cast<size_t>(status.st_size))) {
        if (length == text.size()) text.resize(text.size() * 2);
        const ssize_t n = ::read(fd, text.data() + length, text.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Kept before close, which may change errno.
            const int reason = errno;
            ::close(fd);
            return fail(reason);
        }
        if (n == 0) break;
        length += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(length);
    return text;
}

bool Files::WriteAtomic(const std::string& path, const std::string& text) {
    const fs::path target(path);
    const std::string temporary = TemporaryFor(path);
    int fd = OpenForWriting(temporary);
    if (fd < 0 && errno == ENOENT && target.has_parent_path()) {
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        fd = OpenForWriting(temporary);
    }
    if (fd < 0) return false;
    // The flush has to come before the rename, or a power cut could leave the new name on contents
    // that never reached the disk.
    bool ok = WriteAll(fd, text) && (!flushToDisk || ::fsync(fd) == 0);
    // close stands first so that it runs even after a failed write; its own failure also cancels
    // the rename.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (flushToDisk) FlushFolder(target);
    RemoveStaleTemporariesOnce(path);
    return true;
}

bool Files::Remove(const std::string& path) {
    std::error_code error;
    return fs::remove(path, error);
}

std::string Files::FreeName(const std::string& path, const std::string& suffix) {
    std::error_code error;
    std::string name = path + "." + suffix;
    // symlink_status does not follow links, so a dangling link counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(name, error)); ++n)
        name = path + "." + suffix + "-" + std::to_string(n);
    return name;
}

std::optional<std::string> Files::MoveAside(const std::string& path, const std::string& suffix) {
    std::error_code error;
    const std::string target = FreeName(path, suffix);
    fs::rename(path, target, error);
    if (error) return std::nullopt;
    return target;
}

bool Files::Link(const std::string& path, const std::string& to) {
    if (::link(path.c_str(), to.c_str()) == 0) return true;
    // A taken name must stop here: the copy below ends in a rename, which would replace the
    // existing file.
    if (errno == EEXIST) return false;
    const auto text = Read(path);
    return text && WriteAtomic(to, *text);
}

}  // namespace eng
