#pragma once
#include <optional>
#include <string>

namespace eng {

// Whole-file operations on the data directory. Writes never leave a torn file behind: the text goes
// to a temporary file next to the target, is flushed to the disk, and is then renamed over the
// target, whose folder is flushed in turn, so a crash or a power cut leaves the old file or the new
// one whole. The first write of a target in a run removes the temporary files that writers killed
// mid-write left beside it.
struct Files {
    // The flushes wait for the disk; the save benchmarks switch them off to time the rest.
    static inline bool flushToDisk = true;

    static bool Exists(const std::string& path);
    // The whole file, read in one go; nothing when it cannot be read, with the reason in `error`.
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
    static bool WriteAtomic(const std::string& path, const std::string& text);
    static bool Remove(const std::string& path);
    // The first of "<path>.<suffix>", "<path>.<suffix>-2", "<path>.<suffix>-3" ... that is free.
    static std::string FreeName(const std::string& path, const std::string& suffix);
    // Moves a file aside to the first free name (FreeName); the name it got, or nothing.
    static std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix);
    // Gives the file at `path` a second name, `to`, which must be free: a hard link where the file
    // system has them, else a copy.
    static bool Link(const std::string& path, const std::string& to);
};

}  // namespace eng
