// The number texts of the one-form flyback program, with either decimal
// separator. The first input byte picks the separator (bit 0) and whether the
// rest is a text to read or the bytes of a double to write (bit 1).
//
// Checked (see double_text_checks.h) with the program's own notation: "E",
// no "+" and no leading zeros in the exponent, exact ties away from zero;
// "NAN", "INF" and "-INF" for the values that are not finite.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/float_text.h"
#include "tests/fuzz/double_text_checks.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::optional<double> read(std::string_view text) {
    try {
        return vcl::StrToFloat(text);
    } catch (const vcl::EConvertError&) {
        return std::nullopt;
    }
}

// "%.15g" as the program writes it: 1.5E-5, 2E20.
std::string host(double value) {
    std::string text = fuzzcheck::hostG15(value, vcl::DecimalSeparator());
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    const std::string sign = text[e + 1] == '-' ? "-" : "";
    std::string digits = text.substr(e + 2);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return text.substr(0, e) + "E" + sign + digits;
}

const fuzzcheck::DoubleTextRules kRules{read, vcl::FloatToStr, host, true, {" ", "   "}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    vcl::SetDecimalSeparator(data[0] & 1 ? "," : ".");
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    fuzzcheck::checkInput(kRules, rest, data[0] & 2, [](std::string_view input, double value) {
        const std::string text = vcl::FloatToStr(value);
        FUZZ_CHECK(text == (std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF"), input, text);
    });
    return 0;
}
