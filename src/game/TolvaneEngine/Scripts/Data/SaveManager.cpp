/*
 * Moves the values of the listed saveables between their runtime state and one JSON text.
 * Restoring parses the text, passes it through the upgrader, hands each saveable the entry under
 * its guid and carries entries with unlisted guids over into _saveData. Saving captures every
 * saveable into that same _saveData and writes it out whole, which is how unlisted entries survive
 * a load and the next save. OnLoaded has to set the path before RestoreAll or SaveAll uses the
 * file.
 */
#include "game/TolvaneEngine/Scripts/Data/SaveManager.h"

#include <set>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/io/DataDir.h"
#include "engine/io/Files.h"
#include "game/TolvaneEngine/Scripts/Data/IntVariable.h"
#include "game/TolvaneEngine/Scripts/Data/SaveDataFormat.h"
#include "game/TolvaneEngine/Scripts/Data/UniqueIntListVariable.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

void SaveManager::OnLoaded() {
    _savePath = eng::DataDir::File("gamedata.json");
}

void SaveManager::RestoreAll() {
    // Stays empty without a log line when there is no file, so a first start goes quietly to the
    // defaults.
    std::optional<std::string> text;
    if (eng::Files::Exists(_savePath)) {
        text = eng::Files::Read(_savePath);
        if (!text) EditorOnlyDebugger::LogError("could not read " + _savePath);
    }
    std::string why;
    const RestoreResult result = text ? RestoreFromText(*text, why) : RestoreResult::Refused;
    if (result == RestoreResult::Refused) {
        if (text) {
            auto aside = eng::Files::MoveAside(_savePath, "corrupt");
            EditorOnlyDebugger::LogError(_savePath + " cannot be used (" + why + "); kept as " +
                                         aside.value_or("(could not move it)") + ", defaults restored");
        }
        RestoreDefaults();
    } else if (result == RestoreResult::Repaired) {
        // The next SaveAll replaces gamedata.json with the defaulted values, so the text as it was
        // read is copied first.
        const std::string copy = _savePath + ".repaired";
        eng::Files::WriteAtomic(copy, *text);
        EditorOnlyDebugger::LogError(
            "gamedata.json had values of the wrong type; defaults used, original kept as " + copy);
    }
    // Set before the event, so that listeners of RestoreCompleted already see it as true.
    _restored = true;
    RestoreCompleted.Invoke();
}

SaveManager::RestoreResult SaveManager::RestoreFromText(std::string_view text, std::string& why) {
    auto stored = SaveDataFormat::Read(text, SAVE_VERSION, why);
    if (!stored) return RestoreResult::Refused;
    _saveUpgrader.CheckAndUpgrade(*stored, SAVE_VERSION);
    return RestoreFrom(*stored) ? RestoreResult::Restored : RestoreResult::Repaired;
}

void SaveManager::RestoreDefaults() {
    for (const auto& saveable : _saveables) saveable->RestoreState(saveable->GetDefaultValue());
}

// False when some value had the wrong type and its variable took its default.
bool SaveManager::RestoreFrom(const SaveData& stored) {
    bool whole = true;
    std::set<std::string> listed;
    for (const auto& saveable : _saveables) {
        listed.insert(saveable->GetGuid());
        auto entry = stored.Saves.find(saveable->GetGuid());
        // A saveable without an entry keeps its current value and does not count as damage. A
        // wrong type clears the flag but the loop goes on, so one bad value does not stop the
        // others from being restored.
        if (entry != stored.Saves.end() && !saveable->RestoreState(entry->second)) whole = false;
    }
    std::string unlisted;
    for (const auto& [guid, value] : stored.Saves) {
        if (listed.contains(guid)) continue;
        _saveData.Saves[guid] = value;
        unlisted += (unlisted.empty() ? "" : ", ") + guid;
    }
    if (!unlisted.empty())
        EditorOnlyDebugger::Log("gamedata.json keeps entries of variables it does not list: " + unlisted);
    return whole;
}

std::string SaveManager::SaveText() {
    // Has to come before the capture: icons still in flight credit their amounts in this event,
    // and the loop below then reads variables that include them.
    Saving.Invoke();
    for (const auto& saveable : _saveables) _saveData.Saves[saveable->GetGuid()] = saveable->CaptureState();
    _saveData.Version = SAVE_VERSION;
    return SaveDataFormat::Write(_saveData);
}

void SaveManager::SaveAll() {
    if (!eng::Files::WriteAtomic(_savePath, SaveText()))
        EditorOnlyDebugger::LogError("could not save " + _savePath);
}

void from_json(const eng::Json& json, SaveManager& manager) {
    std::set<std::string> guids;
    for (const auto& entry : json.at("saveables")) {
        const std::string type = entry.at("type").get<std::string>();
        const std::string path = entry.at("path").get<std::string>();
        std::shared_ptr<Saveable<>> saveable;
        if (type == "IntVariable")
            saveable = eng::Resources::Load<IntVariable>(path);
        else if (type == "UniqueIntListVariable")
            saveable = eng::Resources::Load<UniqueIntListVariable>(path);
        else
            throw std::runtime_error("unknown saveable type " + type);
        if (!saveable) throw std::runtime_error("missing saveable " + path);
        if (saveable->GetGuid().empty()) throw std::runtime_error(path + " has an empty guid");
        // Two variables with one guid would share a single entry in Saves, and the later capture
        // would overwrite the earlier one.
        if (!guids.insert(saveable->GetGuid()).second)
            throw std::runtime_error(path + " repeats the guid " + saveable->GetGuid());
        manager._saveables.push_back(std::move(saveable));
    }
}

}  // namespace TolvaneEngine
