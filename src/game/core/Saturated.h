#pragma once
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
