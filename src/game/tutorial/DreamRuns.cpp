#include "game/tutorial/DreamRuns.h"

#include "engine/core/Log.h"

void DreamRuns::SayMissing(const std::string& name) {
    eng::Log::Info("Tutorial: no " + name + " in this game; skipped");
}
