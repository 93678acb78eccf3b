#include "platform/forms_runtime/basic_number.h"

#include <QLocale>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/forms_runtime/runtime_error.h"

namespace forms {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The pieces of a decimal number once its grammar has been checked.
struct Decimal {
    bool negative = false;
    std::string mantissa;        // digits with '.' as separator, for from_chars
    long long exponent = 0;      // saturated, only used to classify out-of-range
    long long leadingPlace = 0;  // decimal place of the first non-zero digit
    bool allZero = true;
};

std::optional<Decimal> scanDecimal(std::string_view s, std::string_view separator) {
    Decimal d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
    std::size_t digits = 0;
    long long integerDigits = 0;
    bool seenNonZero = false;
    long long fractionPlace = 0;
    for (; i < s.size() && isDigit(s[i]); ++i, ++digits) {
        d.mantissa += s[i];
        if (s[i] != '0' && !seenNonZero) seenNonZero = true;
        if (seenNonZero) ++integerDigits;
    }
    if (!separator.empty() && s.substr(i, separator.size()) == separator) {
        i += separator.size();
        d.mantissa += '.';
        for (; i < s.size() && isDigit(s[i]); ++i, ++digits) {
            d.mantissa += s[i];
            --fractionPlace;
            if (s[i] != '0' && !seenNonZero) {
                seenNonZero = true;
                d.leadingPlace = fractionPlace + 1;
            }
        }
    }
    if (digits == 0) return std::nullopt;
    if (integerDigits > 0) d.leadingPlace = integerDigits;
    d.allZero = !seenNonZero;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
        std::size_t exponentDigits = 0;
        for (; i < s.size() && isDigit(s[i]); ++i, ++exponentDigits) {
            if (d.exponent < 1'000'000'000) d.exponent = d.exponent * 10 + (s[i] - '0');
        }
        if (exponentDigits == 0) return std::nullopt;
        if (negativeExponent) d.exponent = -d.exponent;
        d.mantissa += 'e';
        d.mantissa += std::to_string(d.exponent);
    }
    if (i != s.size()) return std::nullopt;
    return d;
}

}  // namespace

ParseResult parseNumber(std::string_view text, std::string_view separator) {
    const std::optional<Decimal> decimal = scanDecimal(trimBlanks(text), separator);
    if (!decimal) return {ParseStatus::NotANumber, 0.0};
    if (decimal->allZero) return {ParseStatus::Ok, 0.0};
    const std::string& m = decimal->mantissa;
    double magnitude = 0.0;
    const auto [end, error] =
        std::from_chars(m.data(), m.data() + m.size(), magnitude, std::chars_format::general);
    if (end != m.data() + m.size()) return {ParseStatus::NotANumber, 0.0};
    if (error == std::errc::result_out_of_range || std::isinf(magnitude)) {
        // Out of range one way or the other: the place of the first digit tells which.
        if (decimal->leadingPlace + decimal->exponent > 0) return {ParseStatus::Overflow, 0.0};
        magnitude = 0.0;
    } else if (error != std::errc()) {
        return {ParseStatus::NotANumber, 0.0};
    }
    return {ParseStatus::Ok, decimal->negative ? -magnitude : magnitude};
}

std::string formatNumber(double value, std::string_view separator) {
    if (!std::isfinite(value)) raise(ErrorNumber::Overflow);
    if (value == 0.0) return "0";
    // 15 significant digits, correctly rounded, as d.dddddddddddddde±x.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, 14);
    const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = sci.find('e');
    std::string digits;
    for (char c : sci.substr(0, e))
        if (isDigit(c)) digits += c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(std::string(sci.substr(e + 1)).c_str());

    std::string out = value < 0 ? "-" : "";
    if (exponent >= 15 || exponent < -5) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += std::string(separator) + digits.substr(1);
        const int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += "0" + std::string(separator) +
               std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= wholeDigits) {
            out += digits + std::string(wholeDigits - digits.size(), '0');
        } else {
            out +=
                digits.substr(0, wholeDigits) + std::string(separator) + digits.substr(wholeDigits);
        }
    }
    return out;
}

std::string systemDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

double toNumber(std::string_view text) {
    const ParseResult result = parseNumber(text, systemDecimalSeparator());
    switch (result.status) {
        case ParseStatus::Ok:
            return result.value;
        case ParseStatus::Overflow:
            raise(ErrorNumber::Overflow);
        case ParseStatus::NotANumber:
            break;
    }
    raise(ErrorNumber::TypeMismatch);
}

std::string toText(double value) { return formatNumber(value, systemDecimalSeparator()); }

std::string toText(const std::optional<double>& value) {
    return value ? toText(*value) : std::string();
}

}  // namespace forms
