/*
 * Passes messages on to the engine log, Log as info and LogError as errors.
 */
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

#include "engine/core/Log.h"

namespace TolvaneEngine {

void EditorOnlyDebugger::Log(std::string_view logMsg) {
    eng::Log::Info(logMsg);
}

void EditorOnlyDebugger::LogError(std::string_view logMsg) {
    eng::Log::Error(logMsg);
}

}  // namespace TolvaneEngine
