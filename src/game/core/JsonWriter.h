#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class JsonWriter;

// A record whose members can be written (see RecordMembers.h).
template <class Record>
concept WritableRecord = requires(JsonWriter& out, const Record& record) {
    Members(out, record);
};

// Writes a record as compact JSON text straight onto a string: members in the record's order, no
// white space, strings escaped as nlohmann::json's dump() escapes them, so the text is byte for byte
// what dump() of the same record's JSON gives. Bytes that are not UTF-8 are written as U+FFFD.
class JsonWriter {
public:
    template <WritableRecord Record>
    static std::string Write(const Record& record) {
        std::string text;
        text.reserve(4096);
        JsonWriter(text).Value(record);
        return text;
    }

    // The member `name` with its value.
    template <class T>
    void operator()(std::string_view name, const T& value) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;
        out += "\":";
        Value(value);
    }

private:
    explicit JsonWriter(std::string& out) : out(out) {}

    void Value(int value);
    void Value(bool value) { out += value ? "true" : "false"; }
    void Value(const std::string& value);
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Value(Enum value) { Value(static_cast<int>(value)); }
    template <WritableRecord Record>
    void Value(const Record& record) {
        out += '{';
        JsonWriter members(out);
        Members(members, record);
        out += '}';
    }
    template <class Entry>
    void Value(const std::vector<Entry>& entries) {
        out += '[';
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i > 0) out += ',';
            Value(entries[i]);
        }
        out += ']';
    }

    std::string& out;
    bool first = true;
};
