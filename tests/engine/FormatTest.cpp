#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

struct Case {
    double value;
    const char* format;
    const char* text;
};

}  // namespace

TEST(Format, RealNumbers) {
    const Case cases[] = {
        // at most one decimal, as the short currency form uses it
        {999, "0.#", "999"},
        {1.5, "0.#", "1.5"},
        {2, "0.#", "2"},
        {1.25, "0.#", "1.3"},
        {1.04, "0.#", "1"},
        {0.05, "0.#", "0.1"},
        {-1.5, "0.#", "-1.5"},
        {-0.04, "0.#", "0"},
        {0, "0.#", "0"},
        // other custom patterns
        {1234567.8, "#,##0", "1,234,568"},
        {1.5, "00.00", "01.50"},
        {0.5, "#.##", ".5"},
        // fixed point: halves away from zero, after the cut to 15 significant digits
        {1.5, "F2", "1.50"},
        {0.125, "F2", "0.13"},
        {1.005, "F2", "1.01"},
        {2.675, "F2", "2.68"},
        {-1.234, "F2", "-1.23"},
        {-0.001, "F2", "0.00"},
        {0.5, "F0", "1"},
        {2.5, "F0", "3"},
        {-2.5, "F0", "-3"},
        {1.5, "F", "1.50"},
        {9.999, "f1", "10.0"},
        {1e21, "F2", "1000000000000000000000.00"},
        // thousands separators
        {1234567, "N0", "1,234,567"},
        {999.5, "N0", "1,000"},
        {-1234.5, "N2", "-1,234.50"},
        {123456.789, "N1", "123,456.8"},
        {12, "N0", "12"},
        // exponent form
        {1e21, "e2", "1.00e+021"},
        {12345, "e2", "1.23e+004"},
        {0.000125, "E1", "1.3E-004"},
        {-9.999, "e2", "-1.00e+001"},
        {1e100, "e2", "1.00e+100"},
        {0, "e2", "0.00e+000"},
        {1.5, "e", "1.500000e+000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(Format, FloatsRoundFromSevenDigits) {
    struct FloatCase {
        float value;
        const char* format;
        const char* text;
    } cases[] = {
        {0.125f, "F2", "0.13"},     {0.1f, "F2", "0.10"},          {2.675f, "F2", "2.68"},
        {3.3333333f, "F2", "3.33"}, {0.3f, "F10", "0.3000000000"}, {1500.0f, "0.#", "1500"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::Format(c.value, c.format), c.text) << c.value << " " << c.format;
}

TEST(Format, WholeNumbersKeepEveryDigit) {
    struct WholeCase {
        long long value;
        const char* format;
        const char* text;
    } cases[] = {
        {2000000, "0.#", "2000000"},       {-50, "N0", "-50"},
        {1234, "F2", "1234.00"},           {123456789, "e2", "1.23e+008"},
        {INT_MIN, "N0", "-2,147,483,648"}, {LLONG_MAX, "N0", "9,223,372,036,854,775,807"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eng::Format(c.value, c.format), c.text) << c.value << " " << c.format;
    EXPECT_EQ(eng::Format(25, "F0"), "25") << "an int goes through the whole-number path";
}

TEST(Format, SpecialValuesAndUnsupportedFormats) {
    EXPECT_EQ(eng::Format(std::numeric_limits<double>::quiet_NaN(), "F2"), "NaN");
    EXPECT_EQ(eng::Format(-std::numeric_limits<double>::infinity(), "e2"), "-Infinity");

    eng::Log::StartCapture();
    EXPECT_EQ(eng::Format(2.5, "X4"), "2.5");
    EXPECT_EQ(eng::Format(2.5, "0.#%"), "2.5");
    EXPECT_TRUE(eng::Log::Contains("Unsupported number format \"X4\""));
    eng::Log::StopCapture();
}
