#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {
bool capturing = false;
std::vector<LogLine>& Lines() {
    static std::vector<LogLine> lines;
    return lines;
}
const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const bool on = enabled || keepOn;
    if (on && capturing) Lines().push_back({level, std::string(text)});
    if ((on && toStderr) || (level != LogLevel::Info && problemsToStderr))
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

void Log::StartCapture() {
    Lines().clear();
    capturing = true;
}

void Log::StopCapture() {
    capturing = false;
}

const std::vector<LogLine>& Log::Captured() {
    return Lines();
}

bool Log::Contains(std::string_view fragment) {
    return std::ranges::any_of(Lines(),
                               [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace eng
