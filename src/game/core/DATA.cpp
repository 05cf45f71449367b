#include "game/core/DATA.h"

#include <limits>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "engine/scene/SceneManager.h"
#include "game/config/LevelConfSO.h"
#include "game/core/UICurrencyManager.h"
#include "game/meta/LevelUpManager.h"

std::string DATA::SavePath() {
    return eng::DataDir::File("PlayerData.json");
}

void DATA::Awake() {
    isAlreadyLoad = false;
    if (d && d.get() != this) {
        eng::Object::Destroy(gameObject());
    } else {
        d = this;
        LoadData();
        eng::DontDestroyOnLoad(gameObject());
    }
    CalculateNextExp();
}

void DATA::Update() {
    using eng::Input;
    using eng::KeyCode;
    if (Input::GetKeyUp(KeyCode::Space)) {
        SaveData();
        eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name());
    }
    if (Input::GetKeyUp(KeyCode::S)) {
        AddExp(10);
        SaveData();
    }
    if (Input::GetKeyUp(KeyCode::Z)) {
        CreateData();
        SaveData();
        eng::SceneManager::LoadScene("Gameplay 1");
    }
}

void DATA::LoadData() {
    const std::string path = SavePath();
    std::optional<std::string> text;
    if (eng::Files::Exists(path)) {
        text = eng::Files::Read(path);
        if (!text) eng::Log::Error("Could not read " + path);
    }
    bool loaded = text && !text->empty() && ReadSave(*text);
    if (!loaded) {
        // A file that cannot be used is kept beside the new one, never overwritten.
        if (eng::Files::Exists(path) && !(text && text->empty())) {
            auto aside = eng::Files::MoveAside(path, "corrupt");
            eng::Log::Error("Save file is damaged; kept as " + aside.value_or("(could not move it)"));
        }
        eng::Log::Info("Load failed!");
        CreateData();
    }
    isAlreadyLoad = true;
    if (loaded) eng::Log::Info("Load success from " + path);
}

bool DATA::ReadSave(const std::string& text) {
    std::vector<std::string> repairs;
    auto loaded = PlayerData::FromSaveText(text, repairs);
    if (!loaded) return false;
    playerData = std::move(*loaded);
    if (!repairs.empty()) {
        std::string list;
        for (const auto& r : repairs) list += (list.empty() ? "" : ", ") + r;
        auto copy = SavePath() + ".repaired";
        eng::Files::WriteAtomic(copy, text);
        eng::Log::Warning("Save file had unreadable members (" + list +
                          "); defaults used, original kept as " + copy);
    }
    return true;
}

void DATA::CreateData() {
    playerData = PlayerData::CreateNew(eng::Random::Range(0, 1000000));
}

void DATA::SaveData() {
    const std::string path = SavePath();
    if (eng::Files::WriteAtomic(path, playerData.ToSaveText()))
        eng::Log::Info("Save success to " + path);
    else
        eng::Log::Error("Save failed to " + path);
}

void DATA::HapusData() {
    const std::string path = SavePath();
    if (!eng::Files::Exists(path)) {
        eng::Log::Warning("File not found. Nothing to remove.");
        return;
    }
    eng::Files::Remove(path);
    eng::Log::Info("File removed successfully.");
}

void DATA::AddExp(int amount) {
    if (playerData.level >= 10 && playerData.playerWorld == 1) return;
    if (playerData.level >= 20 && playerData.playerWorld == 2) return;
    playerData.exp += amount;
    CheckEXP();
    if (UICurrencyManager::Instance) UICurrencyManager::Instance->RefreshEXP();
}

void DATA::CheckEXP() {
    if (playerData.exp < NextEXP) return;
    LevelUp();
    CalculateNextExp();
}

void DATA::LevelUp() {
    playerData.exp = 0;
    playerData.level += 1;
    if (LevelUpManager::Instance) LevelUpManager::Instance->OpenPanel(true);
    OnLevelUp.Invoke();
}

void DATA::CalculateNextExp() {
    auto conf = eng::Resources::Load<LevelConfSO>("LevelConf/LevelConfSO");
    if (!conf || conf->expCap.empty()) {
        eng::Log::Error("LevelConf/LevelConfSO has no expCap; no level can be finished");
        NextEXP = std::numeric_limits<int>::max();
        return;
    }
    const auto& caps = conf->expCap;
    if (playerData.level < 0 || playerData.level >= static_cast<int>(caps.size())) {
        eng::Log::Warning("No expCap for level " + std::to_string(playerData.level) +
                          "; using the last entry");
        NextEXP = caps.back();
        return;
    }
    NextEXP = caps[playerData.level];
}
