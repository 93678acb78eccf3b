#pragma once
// Conversions between field texts and doubles, with the decimal separator of
// the user's locale: what the form programs read from and write to edit boxes.

#include <string>
#include <string_view>

namespace vcl {

// The decimal separator used by StrToFloat and FloatToStr. It starts as the
// system locale's; tests and callers may pin another.
const std::string& DecimalSeparator();
void SetDecimalSeparator(std::string separator);

// Reads a number: optional blanks, an optional sign, digits with at most one
// decimal separator (at least one digit or the separator), an optional
// exponent ("E" or "e", optional sign, digits), optional blanks, and nothing
// else. A value too large for a double fails; one too small becomes zero or a
// subnormal. Throws EConvertError on failure.
double StrToFloat(std::string_view text);

// Writes a number with 15 significant digits, an exact tie rounded away from
// zero and trailing zeros dropped: fixed notation for 0.0001 <= |x| < 1E15
// after rounding, otherwise "1.53846153846154E-5" style (no "+", no leading
// exponent zeros). Zero is "0", a not-a-number "NAN", infinities "INF"/"-INF".
std::string FloatToStr(double value);

}  // namespace vcl
