// The number texts of the one-form flyback program, with either decimal
// separator. The first input byte picks the separator (bit 0) and whether the
// rest is a text to read or the bytes of a double to write (bit 1).
//
// Checked: a read never yields an infinity or a NaN; blanks around a text
// change nothing; a written double matches the host's "%.15g" in the
// program's form (no "+" or leading zeros in the exponent), except at an
// exact tie, where it rounds away from zero; what is written reads back as a
// value that writes the same (only 1.79769313486232E308, where the 15
// digits round past the largest double, is rejected), and a text of at
// most 15 significant digits in the normal range reads back unchanged.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/vcl/exceptions.h"
#include "platform/vcl/float_text.h"
#include "tests/fuzz/fuzz_check.h"

using vcl::FloatToStr;
using vcl::StrToFloat;

namespace {

std::optional<double> read(std::string_view text) {
    try {
        return StrToFloat(text);
    } catch (const vcl::EConvertError&) {
        return std::nullopt;
    }
}

bool same(std::optional<double> a, std::optional<double> b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || std::memcmp(&*a, &*b, sizeof(double)) == 0;
}

std::string shown(std::optional<double> v) {
    return v ? "read as " + FloatToStr(*v) : std::string("rejected");
}

std::string hostG15(double value, const std::string& separator) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    std::string text = buffer;
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    const std::string sign = text[e + 1] == '-' ? "-" : "";
    std::string digits = text.substr(e + 2);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return text.substr(0, e) + "E" + sign + digits;
}

void checkWrite(std::string_view input, double value) {
    const std::string text = FloatToStr(value);
    if (std::isnan(value) || std::isinf(value)) {
        FUZZ_CHECK(text == (std::isnan(value) ? "NAN" : value > 0 ? "INF" : "-INF"), input, text);
        return;
    }
    const std::string host = hostG15(value, vcl::DecimalSeparator());
    if (text != host && host != "-0") {
        FUZZ_CHECK(fuzzcheck::isExactTie(value, 15), input,
                   "written as " + text + ", host writes " + host);
    }
    const std::optional<double> reread = read(text);
    const std::string largest = "1" + vcl::DecimalSeparator() + "79769313486232E308";
    if (text == largest || text == "-" + largest) {
        FUZZ_CHECK(!reread, input,
                   "written as " + text + ", beyond the largest double, yet " + shown(reread));
        return;
    }
    FUZZ_CHECK(reread.has_value(), input, "written as " + text + ", which is rejected");
    FUZZ_CHECK(FloatToStr(*reread) == text, input,
               "written as " + text + ", read back and written as " + FloatToStr(*reread));
}

void checkRead(std::string_view text) {
    const std::optional<double> value = read(text);
    if (value) FUZZ_CHECK(std::isfinite(*value), text, shown(value));
    for (const char* pad : {" ", "   "}) {
        FUZZ_CHECK(same(read(pad + std::string(text)), value), text,
                   "blanks before: " + shown(read(pad + std::string(text))));
        FUZZ_CHECK(same(read(std::string(text) + pad), value), text,
                   "blanks after: " + shown(read(std::string(text) + pad)));
    }
    if (!value) return;
    checkWrite(text, *value);
    if (std::isnormal(*value) && fuzzcheck::significantDigits(text) <= 15) {
        FUZZ_CHECK(same(read(FloatToStr(*value)), value), text,
                   "written as " + FloatToStr(*value) + ", " + shown(read(FloatToStr(*value))));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    vcl::SetDecimalSeparator(data[0] & 1 ? "," : ".");
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    if (data[0] & 2) {
        unsigned char bytes[sizeof(double)] = {};
        std::memcpy(bytes, rest.data(), std::min(rest.size(), sizeof bytes));
        double value;
        std::memcpy(&value, bytes, sizeof value);
        checkWrite(rest, value);
    } else {
        checkRead(rest);
    }
    return 0;
}
