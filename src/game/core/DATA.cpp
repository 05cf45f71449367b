#include "game/core/DATA.h"

#include <algorithm>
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
#include "game/core/Notice.h"
#include "game/core/Saturated.h"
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
    ShowSaveProblem();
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
    bool loaded = false;
    if (eng::Files::Exists(path)) {
        std::string error;
        if (const auto text = eng::Files::Read(path, &error))
            loaded = !text->empty() && ReadSave(*text);
        else
            HoldSaves("PlayerData.json cannot be read (" + error + ")", "Cannot read " + path + ": " + error);
    }
    if (!loaded) {
        eng::Log::Info("Load failed!");
        CreateData();
    }
    isAlreadyLoad = true;
    if (loaded) eng::Log::Info("Load success from " + path);
}

bool DATA::ReadSave(const std::string& text) {
    std::vector<std::string> repairs;
    auto loaded = PlayerData::FromSaveText(text, repairs);
    if (!loaded) {
        // Only text that was read and does not parse is damaged; it is kept beside the new game.
        if (auto aside = eng::Files::MoveAside(SavePath(), "corrupt"))
            eng::Log::Error("Save file is damaged; kept as " + *aside);
        else
            HoldSaves("the damaged save could not be set aside",
                      "Save file is damaged and could not be moved aside: " + SavePath());
        return false;
    }
    playerData = std::move(*loaded);
    ClampLevel();
    ReportUnresolvedEntries();
    if (!repairs.empty()) {
        std::string list;
        for (const auto& r : repairs) list += (list.empty() ? "" : ", ") + r;
        if (KeepRepairedCopy(text))
            eng::Log::Warning("Save file had unreadable members (" + list +
                              "); defaults used, original kept as " + SavePath() + ".repaired");
        else
            HoldSaves("a copy of the repaired save could not be written",
                      "Save file had unreadable members (" + list + ") and no copy of it could be written");
    }
    return true;
}

bool DATA::KeepRepairedCopy(const std::string& text) {
    const std::string copy = SavePath() + ".repaired";
    if (eng::Files::Exists(copy)) {
        if (eng::Files::Read(copy) == text) return true;
        // The newest copy always has the plain name; the older ones keep numbered names.
        if (!eng::Files::Link(copy, eng::Files::FreeName(SavePath(), "repaired"))) return false;
    }
    return eng::Files::WriteAtomic(copy, text);
}

void DATA::ClampLevel() {
    auto conf = eng::Resources::Load<LevelConfSO>("LevelConf/LevelConfSO");
    if (!conf || conf->expCap.size() < 2) return;
    const int last = static_cast<int>(conf->expCap.size()) - 1;
    const int level = std::clamp(playerData.level, 1, last);
    if (level == playerData.level) return;
    eng::Log::Warning("Saved level " + std::to_string(playerData.level) +
                      " is outside the level table (1 to " + std::to_string(last) + "); loaded as " +
                      std::to_string(level));
    playerData.level = level;
}

void DATA::ReportUnresolvedEntries() const {
    const auto report = [](const std::string& what, const std::string& name) {
        eng::Log::Warning("saved " + what + " '" + name +
                          "' is not in the catalogue; kept in the save, not used");
    };
    for (const Storage& stored : playerData.storagesBaseCamp)
        if (!stored.GetMaterial()) report("camp stock", stored.materialSO);
    for (const Storage& owned : playerData.hasilOlah)
        if (!owned.GetMaterial()) report("product", owned.materialSO);
    for (const MyWeapon& weapon : playerData.myWeapons)
        if (!eng::Resources::Load<WeaponSO>("Pickaxe/" + weapon.ID)) report("pickaxe", weapon.ID);
}

void DATA::HoldSaves(const std::string& reason, const std::string& logLine) {
    eng::Log::Error(logLine + "; this run does not save over it");
    savesHeldBecause = reason;
    saveProblem = reason;
}

void DATA::CreateData() {
    playerData = PlayerData::CreateNew(eng::Random::Range(0, 1000000));
}

void DATA::SaveData() {
    const std::string path = SavePath();
    if (!savesHeldBecause.empty()) {
        eng::Log::Info("Save skipped: " + savesHeldBecause);
        return;
    }
    if (eng::Files::WriteAtomic(path, playerData.ToSaveText())) {
        eng::Log::Info("Save success to " + path);
        lastSaveFailed = false;
        return;
    }
    // Said once as an error while saves keep failing, not once for every change.
    eng::Log::Write(lastSaveFailed ? eng::LogLevel::Info : eng::LogLevel::Error, "Save failed to " + path);
    lastSaveFailed = true;
    saveProblem = "the save file could not be written";
}

void DATA::ShowSaveProblem() {
    if (saveProblem.empty() || saveProblemShown || !Notice::notice) return;
    saveProblemShown = true;
    Notice::notice->NotifUp("Not saved", "Your progress is not being saved: " + saveProblem + ".");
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
    playerData.exp = AddSaturated(playerData.exp, amount);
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
    playerData.level = AddSaturated(playerData.level, 1);
    if (LevelUpManager::Instance) LevelUpManager::Instance->OpenPanel(true);
    OnLevelUp.Invoke();
}

void DATA::CalculateNextExp() {
    auto conf = eng::Resources::Load<LevelConfSO>("LevelConf/LevelConfSO");
    if (!conf || conf->expCap.empty()) {
        if (!levelTableMissingSaid)
            eng::Log::Error("LevelConf/LevelConfSO has no expCap; no level can be finished");
        levelTableMissingSaid = true;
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
