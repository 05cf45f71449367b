#pragma once
#include <string_view>

namespace TolvaneEngine {

// Where the framework writes its log lines.
struct EditorOnlyDebugger {
    static void Log(std::string_view logMsg);
    static void LogError(std::string_view logMsg);
};

}  // namespace TolvaneEngine
