#include "game/TolvaneEngine/Scripts/Data/SaveDataFormat.h"

#include "game/TolvaneEngine/Scripts/Data/SavedInt.h"
#include "game/TolvaneEngine/Scripts/Experimental/EditorOnlyDebugger.h"

namespace TolvaneEngine {

namespace {

constexpr int kMaxDepth = 64;
constexpr const char* kRecordType = "TolvaneEngine.SaveData";
constexpr const char* kMapType = "TolvaneEngine.SaveData.Saves";
constexpr const char* kListType = "TolvaneEngine.UniqueIntList";

// Deeper nesting than any file this build writes is refused before parsing, so nothing recurses
// without bound.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

class Writer {
public:
    eng::Json Node(int typeNumber, const char* typeName) {
        eng::Json node = eng::Json::object();
        node["$id"] = nextId_++;
        std::string tag = std::to_string(typeNumber);
        if (!(typesWritten_ & (1u << typeNumber))) tag += std::string("|") + typeName;
        typesWritten_ |= 1u << typeNumber;
        node["$type"] = tag;
        return node;
    }
    eng::Json Value(const eng::Json& value) {
        if (!value.is_array()) return value;
        eng::Json list = Node(2, kListType);
        list["$rlength"] = value.size();
        list["$rcontent"] = value;
        return list;
    }

private:
    int nextId_ = 0;
    unsigned typesWritten_ = 0;
};

// A boxed value as stored: a collection node becomes its elements, anything else stays as it is.
eng::Json ReadValue(const eng::Json& value) {
    if (value.is_object() && value.contains("$rcontent") && value["$rcontent"].is_array())
        return value["$rcontent"];
    return value;
}

}  // namespace

std::string SaveDataFormat::Write(const SaveData& saveData) {
    Writer writer;
    eng::Json root = writer.Node(0, kRecordType);
    root["Version"] = saveData.Version;
    eng::Json saves = writer.Node(1, kMapType);
    saves["$rlength"] = saveData.Saves.size();
    eng::Json content = eng::Json::array();
    for (const auto& [guid, value] : saveData.Saves) {
        eng::Json entry = eng::Json::object();
        entry["$k"] = guid;
        entry["$v"] = writer.Value(value);
        content.push_back(std::move(entry));
    }
    saves["$rcontent"] = std::move(content);
    root["Saves"] = std::move(saves);
    return root.dump(-1, ' ', false, eng::Json::error_handler_t::replace);
}

std::optional<SaveData> SaveDataFormat::Read(std::string_view text, int latestVersion, std::string& why) {
    if (NestsTooDeep(text)) {
        why = "it nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    eng::Json root = eng::Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "it is not JSON";
        return std::nullopt;
    }
    if (!root.is_object() || !root.contains("Version") || !root.contains("Saves")) {
        why = "it has no Version and Saves";
        return std::nullopt;
    }
    auto version = SavedInt(root["Version"]);
    if (!version || *version < 0) {
        why = "its Version is not a version";
        return std::nullopt;
    }
    if (*version > latestVersion) {
        why = "its Version " + std::to_string(*version) + " is newer than " + std::to_string(latestVersion);
        return std::nullopt;
    }
    const eng::Json& saves = root["Saves"];
    if (!saves.is_object() || !saves.contains("$rcontent") || !saves["$rcontent"].is_array()) {
        why = "its Saves are not a list of entries";
        return std::nullopt;
    }
    SaveData saveData;
    saveData.Version = *version;
    for (const auto& entry : saves["$rcontent"]) {
        if (!entry.is_object() || !entry.contains("$k") || !entry["$k"].is_string() ||
            !entry.contains("$v")) {
            why = "an entry of its Saves has no \"$k\" guid and \"$v\" value";
            return std::nullopt;
        }
        const std::string guid = entry["$k"].get<std::string>();
        if (!saveData.Saves.emplace(guid, ReadValue(entry["$v"])).second)
            EditorOnlyDebugger::LogError("gamedata.json holds " + guid + " twice; the first is used");
    }
    return saveData;
}

}  // namespace TolvaneEngine
