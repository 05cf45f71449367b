#pragma once
#include <string>

// Saved records of a run in progress, written as the record's own JSON.
namespace RunSave {

// One picked skill: the option `option` of the skill `group` at `level`.
inline std::string Pick(const std::string& group, const std::string& option, int level) {
    return R"({"IDGroup":")" + group + R"(","ID":")" + option + R"(","level":)" + std::to_string(level) + "}";
}

// One owned relic, equipped unless told otherwise.
inline std::string Relic(const std::string& id, bool equipped = true) {
    return R"({"ID":")" + id + R"(","isUnlock":true,"isEquip":)" + (equipped ? "true" : "false") + "}";
}

// A record past the tutorials with these picks and relics (comma-separated lists of the above).
inline std::string Record(const std::string& picks, const std::string& relics = "") {
    return R"({"level":3,"playerMap":0,"tutorialFinish":true,"tutorialStage":13,"mySkills":[)" + picks +
           R"(],"myRelic":[)" + relics + "]}";
}

}  // namespace RunSave
