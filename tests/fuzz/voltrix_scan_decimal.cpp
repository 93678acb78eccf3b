// The decimal scan under the field read, against std::from_chars: the same
// longest number at the start of any text, the same correctly rounded value,
// an infinity or a zero beyond the double range.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/dialog/number_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

bool isCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool startsWithWord(std::string_view body) {
    return !body.empty() && (std::isalpha(static_cast<unsigned char>(body[0])) ||
                             (body.size() > 1 && body[0] == '-' &&
                              std::isalpha(static_cast<unsigned char>(body[1]))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t consumed = 12345;
    const double value = platform::scanDecimal(text, consumed);
    FUZZ_CHECK(consumed <= text.size(), text, "consumed " + std::to_string(consumed));

    std::size_t start = 0;
    while (start < text.size() && isCSpace(text[start])) ++start;
    std::string_view body = text.substr(start);
    if (!body.empty() && body[0] == '+') {
        ++start;
        body.remove_prefix(1);
        if (!body.empty() && (body[0] == '+' || body[0] == '-')) body = {};
    }
    double reference = 0;
    const auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), reference);
    // from_chars also reads "inf" and "nan"; the scan reads decimals only.
    if (ec == std::errc::invalid_argument || startsWithWord(body) || body.empty()) {
        FUZZ_CHECK(consumed == 0 && value == 0.0, text,
                   "no number, but consumed " + std::to_string(consumed));
        return 0;
    }
    const std::size_t expectedEnd = start + std::size_t(ptr - body.data());
    FUZZ_CHECK(
        consumed == expectedEnd, text,
        "consumed " + std::to_string(consumed) + ", expected " + std::to_string(expectedEnd));
    if (ec == std::errc::result_out_of_range) {
        FUZZ_CHECK(std::isinf(value) || value == 0.0, text,
                   "out of range, but " + std::to_string(value));
    } else {
        FUZZ_CHECK(
            std::memcmp(&value, &reference, sizeof value) == 0, text,
            "value " + platform::formatG6(value) + ", expected " + platform::formatG6(reference));
    }
    return 0;
}
