#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/core/JsonScanner.h"

class JsonReader;

// A record its members can be read into (see RecordMembers.h).
template <class Record>
concept ReadableRecord = requires(JsonReader& in, Record& record) {
    Members(in, record);
};

// Reads the members of one JSON object straight from the text into a record, without failing on an
// old or damaged file: a missing or null member keeps the value the record already holds, unknown
// members are passed over, and a member of the wrong type keeps its value and is noted in `repairs`
// under its path ("level", "currency.coin", "workerDatas[2].workerName"). A list entry of the wrong
// type is dropped and noted. Members are looked for in the record's order, which is the order a
// saved file has, so each is found at once; a file in another order is indexed once per object.
class JsonReader {
public:
    // False when the text is not one valid JSON object nested at most eng::kMaxJsonDepth deep;
    // `record` then holds part of it and `repairs` is emptied.
    template <ReadableRecord Record>
    static bool Read(std::string_view text, Record& record, std::vector<std::string>& repairs) {
        JsonScanner scanner(text);
        try {
            if (scanner.Peek() != '{') return false;
            const Path root{};
            ReadObject(scanner, repairs, root, record);
            if (scanner.AtEnd()) return true;
        } catch (const JsonScanner::Invalid&) {
        }
        repairs.clear();
        return false;
    }

    // The member `name` of the object being read, into `value`.
    template <class T>
    void operator()(std::string_view name, T& value) {
        if (!indexed) {
            if (ended) return;
            if (nextKey == name) {
                ReadMember(name, value);
                NextMember();
                return;
            }
            IndexTheRest();
        }
        for (auto member = rest.rbegin(); member != rest.rend(); ++member) {
            if (member->key != name) continue;
            scanner.Seek(member->value);
            ReadMember(name, value);
            scanner.Seek(end);
            return;
        }
    }

private:
    // Where a value sits in the record, kept as links up the stack: the text of a path is only built
    // for a repair.
    struct Path {
        const Path* parent = nullptr;
        std::string_view name;  // a member's name, or empty for the list entry at `index`
        std::size_t index = 0;
    };
    struct Member {
        std::string key;
        std::size_t value;  // where its value starts
    };

    JsonReader(JsonScanner& scanner, std::vector<std::string>& repairs, const Path& path)
        : scanner(scanner), repairs(repairs), path(path) {}

    template <class Record>
    static void ReadObject(JsonScanner& scanner, std::vector<std::string>& repairs, const Path& at,
                           Record& record) {
        scanner.Open('{');
        JsonReader in(scanner, repairs, at);
        if (scanner.Peek() == '}') {
            scanner.Close('}');
            in.ended = true;
        } else {
            in.TakeKey();
        }
        Members(in, record);
        in.Finish();
    }

    template <class T>
    void ReadMember(std::string_view name, T& value) {
        if (scanner.Peek() == 'n') return scanner.Null();
        const Path at{&path, name};
        if (!ReadValue(value, at)) repairs.push_back(Text(at));
    }

    // Each reads one value; false, with the value passed over, when it is of another type.
    bool ReadValue(int& value, const Path&) {
        const char c = scanner.Peek();
        if (c != '-' && (c < '0' || c > '9')) return Mismatch();
        return scanner.Int(value);
    }
    bool ReadValue(bool& value, const Path&) {
        const char c = scanner.Peek();
        if (c != 't' && c != 'f') return Mismatch();
        value = scanner.Bool();
        return true;
    }
    bool ReadValue(std::string& value, const Path&) {
        if (scanner.Peek() != '"') return Mismatch();
        scanner.String(value);
        return true;
    }
    template <class Enum>
    requires std::is_enum_v<Enum>
    bool ReadValue(Enum& value, const Path& at) {
        int number = 0;
        if (!ReadValue(number, at)) return false;
        value = static_cast<Enum>(number);
        return true;
    }
    template <ReadableRecord Record>
    bool ReadValue(Record& value, const Path& at) {
        if (scanner.Peek() != '{') return Mismatch();
        ReadObject(scanner, repairs, at, value);
        return true;
    }
    template <class Entry>
    bool ReadValue(std::vector<Entry>& value, const Path& at) {
        if (scanner.Peek() != '[') return Mismatch();
        scanner.Open('[');
        std::vector<Entry> entries;
        if (scanner.Peek() != ']') {
            std::size_t index = 0;
            do {
                const Path entryAt{&at, {}, index++};
                Entry entry{};
                if (ReadValue(entry, entryAt))
                    entries.push_back(std::move(entry));
                else
                    repairs.push_back(Text(entryAt));
            } while (scanner.Take(','));
        }
        scanner.Close(']');
        value = std::move(entries);
        return true;
    }
    bool Mismatch() {
        scanner.Skip();
        return false;
    }

    void TakeKey() {
        nextKey = scanner.Key(keyStorage);
        scanner.Expect(':');
    }
    // After a member's value: the next key, or the end of the object.
    void NextMember() {
        if (scanner.Take(',')) return TakeKey();
        scanner.Close('}');
        ended = true;
    }
    // The members from `nextKey` on, for a file whose members are not in the record's order.
    void IndexTheRest() {
        indexed = true;
        while (true) {
            rest.push_back({std::string(nextKey), scanner.Position()});
            scanner.Skip();
            if (!scanner.Take(',')) break;
            TakeKey();
        }
        scanner.Peek();
        end = scanner.Position();
    }
    void Finish() {
        if (indexed) {
            scanner.Seek(end);
            scanner.Close('}');
            return;
        }
        while (!ended) {
            scanner.Skip();
            NextMember();
        }
    }

    static std::string Text(const Path& at);

    JsonScanner& scanner;
    std::vector<std::string>& repairs;
    const Path& path;
    std::string_view nextKey;  // the key whose value comes next, until the object is indexed
    std::string keyStorage;    // holds `nextKey` when it had escapes
    bool ended = false;        // the object's closing brace is taken
    bool indexed = false;
    std::vector<Member> rest;
    std::size_t end = 0;  // where the closing brace of an indexed object is
};
