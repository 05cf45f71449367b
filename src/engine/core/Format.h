#pragma once
#include <string>
#include <string_view>

namespace eng {

// Renders a number with one of the numeric format strings the game's labels use:
//   "F<n>"  fixed point with n decimals (2 when n is left out):  F2 of 1.5 is "1.50"
//   "N<n>"  the same with thousands separators:                   N0 of 1234567 is "1,234,567"
//   "e<n>"  exponent form with n decimals (6 when left out), a signed exponent of at least three
//           digits, 'E' in place of 'e' with "E<n>":               e2 of 1e21 is "1.00e+021"
//   custom  '0' (a digit that is always shown), '#' (a digit shown only when significant), one
//           '.' and, in the whole part, ',' for thousands:         "0.#" of 1.5 is "1.5", of 2 is "2"
// The decimal point is always '.' and the separator ',', whatever the C locale. Real numbers
// are first cut to 15 significant digits (7 for float) and then rounded with halves away from
// zero, so F2 of 0.125 is "0.13" and F2 of 1.005 is "1.01"; a value that rounds to zero has no
// minus sign. Any other format logs an error and gives the shortest exact form.
std::string Format(double value, std::string_view format);
std::string Format(float value, std::string_view format);
// Whole numbers keep all their digits.
std::string Format(int value, std::string_view format);
std::string Format(long long value, std::string_view format);

}  // namespace eng
