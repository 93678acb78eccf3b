#include "tests/fuzz/double_text_checks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/fuzz/fuzz_check.h"

namespace fuzzcheck {
namespace {

bool same(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

std::string shown(const DoubleTextRules& rules, std::optional<double> v) {
    return v ? "read as " + rules.write(*v) : std::string("rejected");
}

// Whether the value's 15 significant digits, rounded, exceed the largest double.
bool roundsPastLargest(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    return std::isinf(std::strtod(buffer, nullptr));
}

}  // namespace

void checkWrite(const DoubleTextRules& rules, std::string_view input, double value) {
    const std::string text = rules.write(value);
    const std::string host = rules.host(value);
    if (text != host && !(value == 0 && std::signbit(value))) {
        FUZZ_CHECK(rules.tiesAwayFromZero && isExactTie(value, 15), input,
                   "written as " + text + ", host writes " + host);
    }
    const std::optional<double> reread = rules.read(text);
    if (roundsPastLargest(value)) {
        FUZZ_CHECK(
            !reread, input,
            "written as " + text + ", beyond the largest double, yet " + shown(rules, reread));
        return;
    }
    FUZZ_CHECK(reread.has_value(), input, "written as " + text + ", which is rejected");
    FUZZ_CHECK(rules.write(*reread) == text, input,
               "written as " + text + ", read back and written as " + rules.write(*reread));
}

void checkRead(const DoubleTextRules& rules, std::string_view text) {
    const std::optional<double> value = rules.read(text);
    if (value) FUZZ_CHECK(std::isfinite(*value), text, "read a value that is not finite");
    for (const std::string& pad : rules.blanks) {
        const std::string before = pad + std::string(text), after = std::string(text) + pad;
        FUZZ_CHECK(same(rules.read(before), value), text,
                   "blanks before: " + shown(rules, rules.read(before)) + ", alone " +
                       shown(rules, value));
        FUZZ_CHECK(
            same(rules.read(after), value), text,
            "blanks after: " + shown(rules, rules.read(after)) + ", alone " + shown(rules, value));
    }
    if (!value) return;
    checkWrite(rules, text, *value);
    if (std::isnormal(*value) && significantDigits(text) <= 15) {
        const std::string written = rules.write(*value);
        FUZZ_CHECK(same(rules.read(written), value), text,
                   "written as " + written + ", " + shown(rules, rules.read(written)));
    }
}

void checkInput(const DoubleTextRules& rules, std::string_view rest, bool asDouble,
                const std::function<void(std::string_view, double)>& checkNotFinite) {
    if (!asDouble) return checkRead(rules, rest);
    const double value = doubleFromBytes(rest);
    if (std::isfinite(value)) return checkWrite(rules, rest, value);
    checkNotFinite(rest, value);
}

double doubleFromBytes(std::string_view input) {
    unsigned char bytes[sizeof(double)] = {};
    if (!input.empty()) std::memcpy(bytes, input.data(), std::min(input.size(), sizeof bytes));
    double value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

std::string hostG15(double value, const std::string& separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

}  // namespace fuzzcheck
