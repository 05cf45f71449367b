#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Json.h"
#include "engine/core/Event.h"
#include "game/TolvaneEngine/Scripts/Data/SaveData.h"
#include "game/TolvaneEngine/Scripts/Data/SaveUpgrader.h"
#include "game/TolvaneEngine/Scripts/Data/Saveable.h"

namespace TolvaneEngine {

// Writes every listed variable into "gamedata.json" in the data directory and reads them back.
// Entries of variables it does not list are kept and written back as they were.
class SaveManager {
public:
    static constexpr int SAVE_VERSION = 0;

    std::vector<std::shared_ptr<Saveable<>>> _saveables;
    SaveData _saveData;
    SaveUpgrader _saveUpgrader;
    std::string _savePath;
    bool _restored = false;  // RestoreAll has run
    eng::Event<> RestoreCompleted;
    // Raised first thing in every SaveAll, so that values still on their way are settled first.
    static inline eng::Event<> Saving;

    enum class RestoreResult { Restored, Repaired, Refused };

    void OnLoaded();
    // A file that cannot be read is kept aside as "gamedata.json.corrupt" and every variable starts
    // from its default; a value of the wrong type defaults that variable alone, and the file is
    // copied to "gamedata.json.repaired". RestoreCompleted is raised in every case.
    void RestoreAll();
    void SaveAll();
    // RestoreAll and SaveAll without the file: restores from the text of a file (Refused, with
    // the reason in `why`, leaves every variable as it was), and the text a save writes.
    RestoreResult RestoreFromText(std::string_view text, std::string& why);
    std::string SaveText();

private:
    void RestoreDefaults();
    bool RestoreFrom(const SaveData& stored);
};

// The asset: {"saveables": [{"type": "IntVariable", "path": "Tolvane/Money"}, ...]}. An empty or
// repeated guid refuses the asset.
void from_json(const eng::Json& json, SaveManager& manager);

}  // namespace TolvaneEngine
