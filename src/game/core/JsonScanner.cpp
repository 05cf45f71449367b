#include "game/core/JsonScanner.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/assets/Json.h"

namespace {

// The bytes a string holds as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void AppendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

JsonScanner::JsonScanner(std::string_view text) : text(text) {
    if (text.starts_with("\xEF\xBB\xBF")) position = 3;
}

void JsonScanner::Open(char bracket) {
    Expect(bracket);
    if (++depth > eng::kMaxJsonDepth) Fail();
}

void JsonScanner::Close(char bracket) {
    Expect(bracket);
    --depth;
}

void JsonScanner::String(std::string& out) {
    Expect('"');
    const std::size_t start = position;
    if (!StringContent(nullptr)) {
        out.assign(text.data() + start, position - 1 - start);
        return;
    }
    position = start;
    out.clear();
    StringContent(&out);
}

std::string_view JsonScanner::Key(std::string& storage) {
    Expect('"');
    const std::size_t start = position;
    if (!StringContent(nullptr)) return text.substr(start, position - 1 - start);
    position = start;
    storage.clear();
    StringContent(&storage);
    return storage;
}

bool JsonScanner::Int(int& out) {
    const std::size_t start = position;
    if (!PassNumber()) return false;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + position, value);
    if (error != std::errc() || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(value);
    return true;
}

bool JsonScanner::Bool() {
    if (Peek() == 't') {
        Literal("true");
        return true;
    }
    Literal("false");
    return false;
}

void JsonScanner::Null() {
    Peek();
    Literal("null");
}

void JsonScanner::Skip() {
    switch (Peek()) {
        case '{':
            Open('{');
            if (Peek() != '}') {
                do {
                    Expect('"');
                    StringContent(nullptr);
                    Expect(':');
                    Skip();
                } while (Take(','));
            }
            Close('}');
            return;
        case '[':
            Open('[');
            if (Peek() != ']') {
                do Skip();
                while (Take(','));
            }
            Close(']');
            return;
        case '"':
            ++position;
            StringContent(nullptr);
            return;
        case 't':
        case 'f':
            Bool();
            return;
        case 'n':
            Null();
            return;
        default:
            PassNumber();
    }
}

void JsonScanner::Literal(std::string_view word) {
    for (const char c : word)
        if (position >= text.size() || text[position++] != c) Fail();
}

bool JsonScanner::StringContent(std::string* out) {
    bool escaped = false;
    std::size_t run = position;  // the start of the bytes not yet copied to `out`
    const auto flush = [&] {
        if (out) out->append(text.data() + run, position - run);
    };
    while (true) {
        while (position < text.size() && kPlain[static_cast<unsigned char>(text[position])]) ++position;
        if (position >= text.size()) Fail();
        const auto c = static_cast<unsigned char>(text[position]);
        if (c == '"') {
            flush();
            ++position;
            return escaped;
        }
        if (c < 0x20) Fail();
        if (c >= 0x80) {
            PassMultiByte();
            continue;
        }
        flush();
        escaped = true;
        if (++position >= text.size()) Fail();
        const char kind = text[position++];
        char plain = 0;
        switch (kind) {
            case '"':
            case '\\':
            case '/':
                plain = kind;
                break;
            case 'b':
                plain = '\b';
                break;
            case 'f':
                plain = '\f';
                break;
            case 'n':
                plain = '\n';
                break;
            case 'r':
                plain = '\r';
                break;
            case 't':
                plain = '\t';
                break;
            case 'u': {
                unsigned codePoint = Hex4();
                if (codePoint >= 0xDC00 && codePoint <= 0xDFFF) Fail();
                if (codePoint >= 0xD800 && codePoint <= 0xDBFF) {
                    if (text.substr(position, 2) != "\\u") Fail();
                    position += 2;
                    const unsigned low = Hex4();
                    if (low < 0xDC00 || low > 0xDFFF) Fail();
                    codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (low - 0xDC00);
                }
                if (out) AppendUtf8(*out, codePoint);
                run = position;
                continue;
            }
            default:
                Fail();
        }
        if (out) *out += plain;
        run = position;
    }
}

bool JsonScanner::PassNumber() {
    const auto digits = [&] {
        const std::size_t start = position;
        while (position < text.size() && IsDigit(text[position])) ++position;
        if (position == start) Fail();
    };
    if (position < text.size() && text[position] == '-') ++position;
    if (position < text.size() && text[position] == '0')
        ++position;
    else
        digits();
    bool whole = true;
    if (position < text.size() && text[position] == '.') {
        whole = false;
        ++position;
        digits();
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        whole = false;
        ++position;
        if (position < text.size() && (text[position] == '+' || text[position] == '-')) ++position;
        digits();
    }
    return whole;
}

void JsonScanner::PassMultiByte() {
    const auto byte = [&](std::size_t offset) {
        if (position + offset >= text.size()) Fail();
        return static_cast<unsigned char>(text[position + offset]);
    };
    const auto continuation = [&](std::size_t offset, unsigned char low, unsigned char high) {
        const unsigned char b = byte(offset);
        if (b < low || b > high) Fail();
    };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        continuation(1, 0x80, 0xBF);
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // No overlong forms and no encoded surrogates.
        continuation(1, lead == 0xE0 ? 0xA0 : 0x80, lead == 0xED ? 0x9F : 0xBF);
        continuation(2, 0x80, 0xBF);
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // No overlong forms and nothing beyond U+10FFFF.
        continuation(1, lead == 0xF0 ? 0x90 : 0x80, lead == 0xF4 ? 0x8F : 0xBF);
        continuation(2, 0x80, 0xBF);
        continuation(3, 0x80, 0xBF);
    } else {
        Fail();
    }
    position += length;
}

unsigned JsonScanner::Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        if (position >= text.size()) Fail();
        const char c = text[position++];
        unsigned digit = 0;
        if (c >= '0' && c <= '9')
            digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            digit = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            digit = static_cast<unsigned>(c - 'A' + 10);
        else
            Fail();
        value = value * 16 + digit;
    }
    return value;
}
