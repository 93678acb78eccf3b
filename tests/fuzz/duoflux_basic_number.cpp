// The number texts of the two-output flyback program, with either decimal
// separator. The first input byte picks the separator (bit 0) and whether the
// rest is a text to read or the bytes of a double to write (bit 1).
//
// Checked (see double_text_checks.h) with the program's own notation: plain
// while the exponent lies in [-5, 15), else "1.5E+20" and "2E-06"; rounding
// as the host's; a value that is not finite raises the overflow error.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/forms_runtime/basic_number.h"
#include "platform/forms_runtime/runtime_error.h"
#include "tests/fuzz/double_text_checks.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string separator = ".";

// Overflow counts as a rejection here; the read itself never gives an infinity.
std::optional<double> read(std::string_view text) {
    const forms::ParseResult r = forms::parseNumber(text, separator);
    if (r.status != forms::ParseStatus::Ok) return std::nullopt;
    return r.value;
}

std::string write(double value) { return forms::formatNumber(value, separator); }

// "%.15G" as the program writes it: the exponent -5 stays plain.
std::string host(double value) {
    std::string text = fuzzcheck::hostG15(value, separator);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    text[e] = 'E';
    if (text.compare(e, 4, "E-05") != 0) return text;
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9') digits += text[i];
    std::string plain = value < 0 ? "-0" : "0";
    plain += separator;
    plain += "0000";
    return plain + digits;
}

const fuzzcheck::DoubleTextRules kRules{read, write, host, false, {" ", "\t", " \t "}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    separator.assign(1, data[0] & 1 ? ',' : '.');
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzcheck::checkInput(kRules, rest, data[0] & 2, [](std::string_view input, double value) {
        try {
            FUZZ_CHECK(false, input, "a value that is not finite was written as " + write(value));
        } catch (const forms::RuntimeError& error) {
            FUZZ_CHECK(error.number() == forms::ErrorNumber::Overflow, input, error.what());
        }
    });
    return 0;
}
