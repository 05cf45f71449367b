#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Steps through the text of one JSON document and checks it on the way: text that is not valid
// JSON (RFC 8259 in UTF-8, an opening byte order mark allowed) or that nests arrays and objects
// deeper than eng::kMaxJsonDepth throws Invalid. Readers look at what comes next and take it;
// nothing is built that the reader does not ask for.
class JsonScanner {
public:
    struct Invalid {};

    explicit JsonScanner(std::string_view text);

    // The first byte of what comes next, white space skipped; 0 at the end of the text.
    char Peek() {
        while (position < text.size()) {
            const char c = text[position];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return c;
            ++position;
        }
        return 0;
    }
    // Nothing but white space follows. As for nlohmann::json, a NUL byte outside a string ends
    // the text.
    bool AtEnd() { return Peek() == 0; }
    // Takes `c` when it comes next.
    bool Take(char c) {
        if (Peek() != c) return false;
        ++position;
        return true;
    }
    // Takes `c`, which must come next.
    void Expect(char c) {
        if (!Take(c)) Fail();
    }

    // "[" or "{", one level deeper; and the matching "]" or "}", one level up.
    void Open(char bracket);
    void Close(char bracket);

    // A string, decoded into `out`.
    void String(std::string& out);
    // An object's key: a view of the text, or of `storage` when the key holds escapes.
    std::string_view Key(std::string& storage);
    // A number: true, with `out` set, when it is a whole number an int holds.
    bool Int(int& out);
    bool Bool();
    void Null();
    // Any one value, checked and passed over.
    void Skip();

    std::size_t Position() const { return position; }
    void Seek(std::size_t at) { position = at; }

private:
    [[noreturn]] static void Fail() { throw Invalid{}; }
    void Literal(std::string_view word);
    // A string's content and its closing quote, decoded onto `out` unless it is null; true when
    // the string holds escapes.
    bool StringContent(std::string* out);
    // A number; true when it is written as a whole number (no fraction, no exponent).
    bool PassNumber();
    // One UTF-8 sequence that starts with a byte of 0x80 or more.
    void PassMultiByte();
    unsigned Hex4();

    std::string_view text;
    std::size_t position = 0;
    int depth = 0;
};
