#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

// Reads the members of one JSON object into a record without failing on an old or damaged file:
// a missing or null member keeps the value the record already holds, unknown members are ignored,
// and a member of the wrong type keeps its value and is noted in `repairs` under its path
// ("level", "currency.coin", "workerDatas[2].workerName"). A list entry that is not an object is
// dropped and noted. A record takes part by declaring `void ReadMembers(const JsonReader&, T&)`.
class JsonReader {
public:
    JsonReader(const nlohmann::ordered_json& object, std::vector<std::string>& repairs,
               std::string path = {});

    template <class T>
    void Read(std::string_view name, T& value) const {
        const auto member = object.find(name);
        if (member == object.end() || member->is_null()) return;
        const std::string memberPath = path.empty() ? std::string(name) : path + "." + std::string(name);
        if (!ReadValue(*member, value, memberPath)) repairs.push_back(memberPath);
    }

private:
    bool ReadValue(const nlohmann::ordered_json& json, int& value, const std::string& at) const;
    bool ReadValue(const nlohmann::ordered_json& json, bool& value, const std::string& at) const;
    bool ReadValue(const nlohmann::ordered_json& json, std::string& value, const std::string& at) const;

    template <class Enum>
    requires std::is_enum_v<Enum>
    bool ReadValue(const nlohmann::ordered_json& json, Enum& value, const std::string& at) const {
        int number = 0;
        if (!ReadValue(json, number, at)) return false;
        value = static_cast<Enum>(number);
        return true;
    }

    template <class Record>
    requires requires(const JsonReader& in, Record& record) { ReadMembers(in, record); }
    bool ReadValue(const nlohmann::ordered_json& json, Record& value, const std::string& at) const {
        if (!json.is_object()) return false;
        ReadMembers(JsonReader(json, repairs, at), value);
        return true;
    }

    template <class Entry>
    bool ReadValue(const nlohmann::ordered_json& json, std::vector<Entry>& value,
                   const std::string& at) const {
        if (!json.is_array()) return false;
        std::vector<Entry> entries;
        for (std::size_t i = 0; i < json.size(); ++i) {
            const std::string entryPath = at + "[" + std::to_string(i) + "]";
            Entry entry{};
            if (ReadValue(json[i], entry, entryPath)) {
                entries.push_back(std::move(entry));
            } else {
                repairs.push_back(entryPath);
            }
        }
        value = std::move(entries);
        return true;
    }

    const nlohmann::ordered_json& object;
    std::vector<std::string>& repairs;
    std::string path;
};

// Reads a whole record; `repairs` receives the paths of members that were of the wrong type.
template <class Record>
Record ReadRecord(const nlohmann::ordered_json& object, std::vector<std::string>& repairs) {
    Record record{};
    ReadMembers(JsonReader(object, repairs, {}), record);
    return record;
}

// nlohmann's hook, so `json.get<T>()` reads the same way where nobody asks what was repaired.
template <class Record>
requires requires(const JsonReader& in, Record& record) {
    ReadMembers(in, record);
}
void from_json(const nlohmann::ordered_json& json, Record& record) {
    std::vector<std::string> ignored;
    record = ReadRecord<Record>(json, ignored);
}
