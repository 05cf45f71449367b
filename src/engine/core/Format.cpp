#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

#include "engine/core/Log.h"

namespace eng {

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

// |value| = 0.digits x 10^scale. The digits carry no trailing zeros; zero has none at all.
struct DecimalNumber {
    std::string digits;
    int scale = 0;
    bool negative = false;

    bool IsZero() const { return digits.empty(); }

    void Trim() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (IsZero()) scale = 0;
    }

    // Keeps the first `keep` digits, rounding the rest off with halves away from zero.
    void RoundToDigits(int keep) {
        if (keep >= static_cast<int>(digits.size())) return;
        if (keep < 0) {
            digits.clear();
        } else {
            bool up = digits[keep] >= '5';
            digits.resize(keep);
            if (up) {
                auto last = digits.find_last_not_of('9');
                if (last == std::string::npos) {
                    digits = "1";
                    ++scale;
                } else {
                    digits.resize(last + 1);
                    ++digits[last];
                }
            }
        }
        Trim();
    }

    void RoundToDecimals(int decimals) { RoundToDigits(scale + decimals); }

    // The digit at `position` places after the decimal point (negative: before it).
    char DigitAfterPoint(int position) const {
        int index = scale + position;
        return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
    }

    std::string WholeDigits() const {
        std::string whole;
        for (int i = -scale; i < 0; ++i) whole += DigitAfterPoint(i);
        return whole;
    }

    std::string Sign() const { return negative && !IsZero() ? "-" : ""; }
};

template <class T>
DecimalNumber FromReal(T value, int significantDigits) {
    DecimalNumber number;
    number.negative = std::signbit(value);
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, std::abs(value), std::chars_format::scientific,
                             significantDigits - 1)
                   .ptr;
    std::string_view text(buffer, end - buffer);  // "d.ddde+XX"
    auto e = text.find('e');
    std::copy_if(text.begin(), text.begin() + e, std::back_inserter(number.digits),
                 [](char c) { return c != '.'; });
    std::string_view exponent = text.substr(e + 1);
    bool negativeExponent = exponent.front() == '-';
    int magnitude = 0;
    std::from_chars(exponent.data() + 1, exponent.data() + exponent.size(), magnitude);
    number.scale = (negativeExponent ? -magnitude : magnitude) + 1;
    number.Trim();
    return number;
}

DecimalNumber FromWhole(long long value) {
    DecimalNumber number;
    number.negative = value < 0;
    unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    number.Trim();
    return number;
}

std::string Grouped(const std::string& whole) {
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return grouped;
}

std::string Fixed(DecimalNumber number, int decimals, bool grouping) {
    number.RoundToDecimals(decimals);
    std::string whole = number.WholeDigits();
    if (whole.empty()) whole = "0";
    std::string text = number.Sign() + (grouping ? Grouped(whole) : whole);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAfterPoint(i);
    return text;
}

std::string Exponent(DecimalNumber number, int decimals, char letter) {
    number.RoundToDigits(decimals + 1);
    std::string text = number.Sign() + (number.IsZero() ? '0' : number.digits[0]);
    if (decimals > 0) text += '.';
    for (int i = 1; i <= decimals; ++i)
        text += i < static_cast<int>(number.digits.size()) ? number.digits[i] : '0';
    int exponent = number.IsZero() ? 0 : number.scale - 1;
    std::string digits = std::to_string(std::abs(exponent));
    digits.insert(0, digits.size() < 3 ? 3 - digits.size() : 0, '0');
    return text + letter + (exponent < 0 ? '-' : '+') + digits;
}

// A pattern of '0' and '#' digit places, an optional '.', and ',' between the whole part's places.
struct CustomPattern {
    int minWhole = 0;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouping = false;

    static std::optional<CustomPattern> Parse(std::string_view format) {
        auto point = format.find('.');
        std::string_view whole = format.substr(0, point);
        std::string_view fraction = point == std::string_view::npos ? "" : format.substr(point + 1);
        bool valid = !format.empty() && whole.find_first_not_of("0#,") == std::string_view::npos &&
                     fraction.find_first_not_of("0#") == std::string_view::npos &&
                     (whole.empty() || whole.back() != ',');
        if (!valid) return std::nullopt;
        CustomPattern pattern;
        if (auto firstZero = whole.find('0'); firstZero != std::string_view::npos)
            pattern.minWhole = static_cast<int>(std::count(whole.begin() + firstZero, whole.end(), '0') +
                                                std::count(whole.begin() + firstZero, whole.end(), '#'));
        pattern.grouping = whole.find(',') != std::string_view::npos;
        pattern.maxDecimals = static_cast<int>(fraction.size());
        pattern.minDecimals = static_cast<int>(fraction.find_last_of('0') + 1);
        return pattern;
    }

    std::string Render(DecimalNumber number) const {
        number.RoundToDecimals(maxDecimals);
        std::string whole = number.WholeDigits();
        if (static_cast<int>(whole.size()) < minWhole) whole.insert(0, minWhole - whole.size(), '0');
        std::string decimals;
        for (int i = 0; i < maxDecimals; ++i) decimals += number.DigitAfterPoint(i);
        decimals.erase(std::max<size_t>(minDecimals, decimals.find_last_not_of('0') + 1));
        std::string text = number.Sign() + (grouping ? Grouped(whole) : whole);
        return decimals.empty() ? text : text + '.' + decimals;
    }
};

// A standard format: its letter and the digit count written after it (-1 when none is).
struct StandardFormat {
    char letter;
    int count;

    static std::optional<StandardFormat> Parse(std::string_view format) {
        if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0])))
            return std::nullopt;
        std::string_view digits = format.substr(1);
        if (digits.empty()) return StandardFormat{format[0], -1};
        int count = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
        if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
        return StandardFormat{format[0], count};
    }

    int CountOr(int fallback) const { return count < 0 ? fallback : count; }
};

std::optional<std::string> Render(const DecimalNumber& number, std::string_view format) {
    if (auto standard = StandardFormat::Parse(format)) {
        switch (standard->letter) {
            case 'F':
            case 'f':
                return Fixed(number, standard->CountOr(2), false);
            case 'N':
            case 'n':
                return Fixed(number, standard->CountOr(2), true);
            case 'E':
            case 'e':
                return Exponent(number, standard->CountOr(6), standard->letter);
            default:
                return std::nullopt;
        }
    }
    if (auto pattern = CustomPattern::Parse(format)) return pattern->Render(number);
    return std::nullopt;
}

template <class T>
std::string Shortest(T value) {
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

template <class T>
std::string FormatReal(T value, std::string_view format, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (auto text = Render(FromReal(value, significantDigits), format)) return *text;
    Log::Error("Unsupported number format \"" + std::string(format) + "\"");
    return Shortest(value);
}

}  // namespace

std::string Format(double value, std::string_view format) {
    return FormatReal(value, format, kDoubleDigits);
}

std::string Format(float value, std::string_view format) {
    return FormatReal(value, format, kFloatDigits);
}

std::string Format(int value, std::string_view format) {
    return Format(static_cast<long long>(value), format);
}

std::string Format(long long value, std::string_view format) {
    if (auto text = Render(FromWhole(value), format)) return *text;
    Log::Error("Unsupported number format \"" + std::string(format) + "\"");
    return std::to_string(value);
}

}  // namespace eng
