// The display of doubles and floats in the dialogs' fields.
//
// Checked against the host's "%.6g": the same text in the dialogs' exponent
// form (at least three digits), except at an exact tie, where the display
// rounds away from zero. A float shown reads back as a float that shows the
// same, except the forms the read rejects ("-0", "1.#INF", "-1.#INF", "-1.#IND").
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/dialog/number_text.h"
#include "tests/fuzz/fuzz_check.h"

using platform::formatG6;
using platform::parseFieldText;

namespace {

template <class T>
T fromBytes(const std::uint8_t* data, std::size_t size) {
    unsigned char bytes[sizeof(T)] = {};
    if (size) std::memcpy(bytes, data, std::min(size, sizeof(T)));
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

std::string hostG6(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string digits = text.substr(e + 2);
    while (digits.size() < 3) digits = "0" + digits;
    return text.substr(0, e + 2) + digits;
}

void checkDouble(std::string_view input, double value) {
    const std::string display = formatG6(value);
    if (std::isnan(value)) {
        FUZZ_CHECK(display == "-1.#IND", input, "NaN shown as " + display);
        return;
    }
    if (std::isinf(value)) {
        FUZZ_CHECK(display == (value > 0 ? "1.#INF" : "-1.#INF"), input, "shown as " + display);
        return;
    }
    const std::string host = hostG6(value);
    if (display == host) return;
    FUZZ_CHECK(fuzzcheck::isExactTie(value, 6), input,
               "shown as " + display + ", host shows " + host);
    std::size_t n = 0;
    const double shownValue = platform::scanDecimal(display, n);
    const double hostValue = platform::scanDecimal(host, n);
    FUZZ_CHECK(std::fabs(shownValue) > std::fabs(hostValue), input,
               "tie shown as " + display + ", not away from zero (host " + host + ")");
}

void checkFloatRoundTrip(std::string_view input, float value) {
    const std::string display = formatG6(value);
    const std::optional<float> reread = parseFieldText(display);
    if (display == "-0" || display == "1.#INF" || display == "-1.#INF" || display == "-1.#IND") {
        FUZZ_CHECK(!reread, input, "special form " + display + " was accepted");
        return;
    }
    FUZZ_CHECK(reread.has_value(), input, "float shown as " + display + ", which is rejected");
    FUZZ_CHECK(formatG6(*reread) == display, input,
               "float shown as " + display + ", read back and shown as " + formatG6(*reread));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkDouble(input, fromBytes<double>(data, size));
    checkFloatRoundTrip(input, fromBytes<float>(data, size));
    return 0;
}
