#pragma once
// Property checks for the fuzz targets. A violated property prints what was
// expected, what was found and the input, then aborts: libFuzzer keeps the
// input as a crash, and the corpus replay fails.

#include <string>
#include <string_view>

namespace fuzzcheck {

[[noreturn]] void fail(const char* property, std::string_view input, const std::string& detail);

// The text with every byte outside printable ASCII as \xNN, in quotes.
std::string printable(std::string_view text);

// Decimal digits of the mantissa of a number literal from the first nonzero
// digit to the last one: 1500, 1.5e3 and 0.0015 all have two.
int significantDigits(std::string_view literal);

// Whether |value| lies exactly halfway between two decimals of `digits`
// significant digits.
bool isExactTie(double value, int digits);

}  // namespace fuzzcheck

#define FUZZ_CHECK(condition, input, detail)                                \
    do {                                                                    \
        if (!(condition)) ::fuzzcheck::fail(#condition, (input), (detail)); \
    } while (0)
