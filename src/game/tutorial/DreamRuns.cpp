/*
 * Gives each hook its default body, which looks up the live object at the moment of the call and
 * not when the hook is set. A hook therefore follows whichever instance is current, and a scene
 * without one costs a log line and nothing else. The three finders below hold that null check, so
 * the hooks only act on what they get back.
 */
#include "game/tutorial/DreamRuns.h"

#include "engine/core/Log.h"
#include "engine/render/VirtualCamera.h"
#include "game/dream/AnimUnlocked.h"
#include "game/dream/LevelManager.h"
#include "game/dream/UIManager.h"

namespace {

Nimbrel::UIManager* HomeSwitch() {
    Nimbrel::UIManager* home = Nimbrel::UIManager::Instance.get();
    if (!home) eng::Log::Info("Tutorial: no home switch in this scene; skipped");
    return home;
}

Nimbrel::LevelManager* DreamLevel() {
    Nimbrel::LevelManager* level = Nimbrel::LevelManager::Instance.get();
    if (!level) eng::Log::Info("Tutorial: no dream level in this scene; skipped");
    return level;
}

Nimbrel::AnimUnlocked* UnlockReveal() {
    Nimbrel::AnimUnlocked* reveal = Nimbrel::AnimUnlocked::instance.get();
    if (!reveal) eng::Log::Info("Tutorial: no unlock reveal in this scene; skipped");
    return reveal;
}

}  // namespace

std::function<void()> DreamRuns::ForceDream = [] {
    if (auto* home = HomeSwitch()) home->ForceDream();
};
std::function<eng::Task(bool isGo)> DreamRuns::toDreamHome = [](bool isGo) -> eng::Task {
    if (auto* home = HomeSwitch()) co_await home->toDreamHome(isGo);
};
std::function<eng::Task()> DreamRuns::RunOpening = []() -> eng::Task {
    if (auto* level = DreamLevel()) co_await level->RunOpening();
};
std::function<void(int)> DreamRuns::GirlCameraPriority = [](int priority) {
    // A level without a GirlCam is passed over with no log line, unlike a missing level.
    if (auto* level = DreamLevel(); level && level->GirlCam) level->GirlCam->priority = priority;
};
std::function<void()> DreamRuns::SelesaiDialog = [] {
    if (auto* level = DreamLevel()) level->SelesaiDialog();
};
std::function<void()> DreamRuns::End1 = [] {
    // The end runs as the level's own task, so the caller does not await it, unlike toDreamHome
    // and RunOpening.
    if (auto* level = DreamLevel()) level->StartTask(level->End1());
};
std::function<void()> DreamRuns::Unlock = [] {
    if (auto* reveal = UnlockReveal()) reveal->Unlock();
};

void DreamRuns::SayMissing(const std::string& name) {
    eng::Log::Info("Tutorial: no " + name + " in this game; skipped");
}
