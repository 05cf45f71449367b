#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

// The engine log. The game may switch it off globally; --log and the test driver keep it on.
class Log {
public:
    static inline bool enabled = true;    // the game's switch
    static inline bool keepOn = false;    // overrides the switch (--log, tests)
    static inline bool toStderr = false;  // every line that is kept (--log)
    // Warnings and errors, even while the game has the log switched off (the game's own main).
    static inline bool problemsToStderr = false;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Lines written while a capture is on are kept for tests to read.
    static void StartCapture();
    static void StopCapture();
    static const std::vector<LogLine>& Captured();
    static bool Contains(std::string_view fragment);
};

}  // namespace eng
