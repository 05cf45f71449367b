#pragma once
#include <optional>
#include <string>

namespace eng {

// Whole-file operations on the data directory. Writes never leave a torn file behind: the text
// goes to a temporary file next to the target, which is then renamed over it. A write that
// succeeds removes the temporary files that writers killed mid-write left beside the same target.
struct Files {
    static bool Exists(const std::string& path);
    static std::optional<std::string> Read(const std::string& path);
    static bool WriteAtomic(const std::string& path, const std::string& text);
    static bool Remove(const std::string& path);
    // Moves a file aside to a name that is free: "<path>.<suffix>", then "<path>.<suffix>-2" ...
    static std::optional<std::string> MoveAside(const std::string& path, const std::string& suffix);
};

}  // namespace eng
