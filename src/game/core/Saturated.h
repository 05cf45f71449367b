#pragma once
#include <cmath>
#include <limits>

// Sums of purses, tallies and counters: held at the ends of an int instead of overflowing, so a
// long game or a hand-edited save never wraps a balance to the other sign.
inline int AddSaturated(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int SubtractSaturated(int a, int b) {
    int difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// A real truncated toward zero, held at the ends of an int; NaN is 0.
inline int TruncateSaturated(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value < -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}
