#pragma once
// The checks shared by the fuzz targets of the one-form programs, whose
// fields hold doubles written with 15 significant digits.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzcheck {

struct DoubleTextRules {
    std::function<std::optional<double>(std::string_view)> read;  // nothing: rejected
    std::function<std::string(double)> write;                     // finite values
    // The host's "%.15g" of a finite value, in the program's notation.
    std::function<std::string(double)> host;
    bool tiesAwayFromZero = false;    // else the host's rounding, ties to even
    std::vector<std::string> blanks;  // what may stand around a number
};

// A written finite value: the host's digits (apart from exact ties where the
// program rounds away from zero), and it reads back as a value that writes the
// same, unless its 15 digits round past the largest double.
void checkWrite(const DoubleTextRules& rules, std::string_view input, double value);

// A read text: never an infinity or a NaN; blanks around it change nothing; an
// accepted value written and read again is stable, and a text of at most 15
// significant digits in the normal range reads back unchanged.
void checkRead(const DoubleTextRules& rules, std::string_view text);

// One fuzz input after its first byte: a text to read, or (when `asDouble`)
// the bytes of a double to write; a value that is not finite goes to
// `checkNotFinite`.
void checkInput(const DoubleTextRules& rules, std::string_view rest, bool asDouble,
                const std::function<void(std::string_view input, double value)>& checkNotFinite);

// The first eight bytes of the input (zeros where it is shorter) as a double.
double doubleFromBytes(std::string_view input);

// The host's "%.15g" with '.' replaced by `separator`.
std::string hostG15(double value, const std::string& separator);

}  // namespace fuzzcheck
