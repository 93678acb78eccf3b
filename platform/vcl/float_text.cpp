#include "platform/vcl/float_text.h"

#include <locale.h>

#include <QLocale>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>

#include "platform/vcl/exceptions.h"

namespace vcl {
namespace {

std::string& separatorSetting() {
    static std::string separator = [] {
        const std::string fromLocale = QLocale::system().decimalPoint().toStdString();
        return fromLocale.empty() ? std::string(".") : fromLocale;
    }();
    return separator;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Scans a run of digits starting at `i`, appending them to `out`.
std::size_t scanDigits(std::string_view text, std::size_t i, std::string& out) {
    while (i < text.size() && isDigit(text[i])) out += text[i++];
    return i;
}

[[noreturn]] void rejectText(std::string_view text) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

// Converts a checked literal made of digits, '.', 'e' and signs only, with
// correct rounding and independently of the process locale.
double convertLiteral(const std::string& literal) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return strtod_l(literal.c_str(), nullptr, cLocale);
}

// The significant digits of |value| rounded to `precision` digits (an exact
// half rounded up in magnitude) and the decimal exponent of the first one.
struct RoundedDigits {
    std::string digits;  // no trailing zeros, at least one digit
    int exponent;
};

RoundedDigits roundToSignificant(double magnitude, int precision) {
    // The exact decimal expansion: no double needs more than 767 digits.
    char buffer[800];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 770)
            .ptr;
    const std::string_view expansion(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t marker = expansion.find('e');
    std::string digits;
    for (char c : expansion.substr(0, marker))
        if (isDigit(c)) digits += c;
    int exponent = std::atoi(std::string(expansion.substr(marker + 1)).c_str());

    const bool roundUp = digits[static_cast<std::size_t>(precision)] >= '5';
    digits.resize(static_cast<std::size_t>(precision));
    if (roundUp) {
        int i = precision - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
            digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(digits.begin(), '1');
            ++exponent;
        }
    }
    const std::size_t last = digits.find_last_not_of('0');
    digits.resize(last == std::string::npos ? 1 : last + 1);
    return {digits, exponent};
}

std::string fixedNotation(const RoundedDigits& r, const std::string& separator) {
    if (r.exponent < 0)
        return "0" + separator + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') +
               r.digits;
    const std::size_t integerDigits = static_cast<std::size_t>(r.exponent) + 1;
    if (r.digits.size() <= integerDigits)
        return r.digits + std::string(integerDigits - r.digits.size(), '0');
    return r.digits.substr(0, integerDigits) + separator + r.digits.substr(integerDigits);
}

std::string scientificNotation(const RoundedDigits& r, const std::string& separator) {
    std::string text = r.digits.substr(0, 1);
    if (r.digits.size() > 1) text += separator + r.digits.substr(1);
    text += 'E';
    if (r.exponent < 0) text += '-';
    return text + std::to_string(std::abs(r.exponent));
}

}  // namespace

const std::string& DecimalSeparator() { return separatorSetting(); }

void SetDecimalSeparator(std::string separator) { separatorSetting() = std::move(separator); }

double StrToFloat(std::string_view text) {
    const std::string& separator = DecimalSeparator();
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string literal;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) literal += text[i++];

    std::string mantissa;
    i = scanDigits(text, i, mantissa);
    if (text.substr(i).starts_with(separator)) {
        i += separator.size();
        mantissa += '.';
        i = scanDigits(text, i, mantissa);
    }
    if (mantissa.empty()) rejectText(text);
    literal += "0" + mantissa;  // a lone separator stands for zero

    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        literal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) literal += text[i++];
        std::string exponentDigits;
        i = scanDigits(text, i, exponentDigits);
        if (exponentDigits.empty()) rejectText(text);
        literal += exponentDigits;
    }
    while (i < text.size() && text[i] == ' ') ++i;
    if (i != text.size()) rejectText(text);

    const double value = convertLiteral(literal);
    if (std::isinf(value)) rejectText(text);
    return value;
}

std::string FloatToStr(double value) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0.0) return "0";

    const RoundedDigits rounded = roundToSignificant(std::fabs(value), 15);
    const std::string& separator = DecimalSeparator();
    const std::string sign = value < 0 ? "-" : "";
    if (rounded.exponent >= -4 && rounded.exponent < 15)
        return sign + fixedNotation(rounded, separator);
    return sign + scientificNotation(rounded, separator);
}

}  // namespace vcl
