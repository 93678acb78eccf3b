#pragma once
// The dialog programs' rules for showing and reading numbers in edit fields.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "%.6g" as the dialogs' C runtime printed it: six significant digits, an
// exact tie rounded half away from zero, trailing zeros dropped, exponent form
// below 1e-4 and from 1e6 with a sign and at least three digits
// (1.23457e+006), and "1.#INF", "-1.#INF", "-1.#IND" for the special values.
std::string formatG6(double value);

// Reads a field text the way the dialogs' exchange did: leading blanks and
// tabs skipped, a decimal number with optional sign, fraction and exponent,
// trailing blanks and tabs allowed, nothing else. A zero is accepted only when
// the text starts with the digit 0 (so "-0" and ".0" are rejected). The value
// is rounded to single precision. Returns nothing when the text is rejected.
// The caller passes at most the characters the exchange sees (31).
std::optional<float> parseFieldText(std::string_view text);

// The C runtime's conversion underneath: scans the longest decimal number at
// the start of `text` (after white space). Sets `consumed` to the characters
// used (0 when there is no number) and returns the value, an infinity on
// overflow and zero on underflow.
double scanDecimal(std::string_view text, std::size_t& consumed);

}  // namespace platform
