#pragma once
// How the forms runtime turns field texts into doubles and doubles into field
// texts. The decimal separator is a parameter, so the rules can be checked for
// any locale; the *System variants take it from the user's locale.

#include <optional>
#include <string>
#include <string_view>

namespace forms {

enum class ParseStatus { Ok, NotANumber, Overflow };

struct ParseResult {
    ParseStatus status = ParseStatus::NotANumber;
    double value = 0.0;
};

// A decimal number with optional sign, fraction (after `separator`) and
// exponent (E or e, optional sign), with blanks (spaces, tabs) allowed around
// it. Nothing else is a number: no thousands separators, no hex, no "inf" or
// "nan". The value is the double nearest to the decimal; one too small for a
// double reads as 0, one too large is an overflow.
ParseResult parseNumber(std::string_view text, std::string_view separator);

// The general form of a double with at most 15 significant digits: no
// trailing zeros, no trailing separator, "0" before the separator below 1,
// a leading minus, whole numbers without separator. Plain notation while the
// decimal exponent lies in [-5, 15), otherwise "1.5E+20" or "2E-06".
std::string formatNumber(double value, std::string_view separator);

// The decimal separator of the user's locale.
std::string systemDecimalSeparator();

// Every arithmetic use of a field text: its number, or a type-mismatch
// (or, for a number beyond the double range, an overflow) run-time error.
double toNumber(std::string_view text);

// Every result written to a field; an empty value writes an empty text.
std::string toText(double value);
std::string toText(const std::optional<double>& value);

}  // namespace forms
