#include "tests/fuzz/fuzz_check.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

void fail(const char* property, std::string_view input, const std::string& detail) {
    std::fprintf(stderr, "\nproperty violated: %s\n  input: %s\n  %s\n", property,
                 printable(input).c_str(), detail.c_str());
    std::abort();
}

std::string printable(std::string_view text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
            out += char(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            out += escaped;
        }
    }
    return out + "\"";
}

int significantDigits(std::string_view literal) {
    std::string digits;
    for (char c : literal) {
        if (c == 'e' || c == 'E') break;
        if (c >= '0' && c <= '9') digits += c;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    return int(digits.find_last_not_of('0') - first + 1);
}

bool isExactTie(double value, int digits) {
    // The exact decimal expansion: no double needs more than 767 digits.
    char buffer[800];
    std::snprintf(buffer, sizeof buffer, "%.770e", std::fabs(value));
    std::string all;
    for (const char* p = buffer; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') all += *p;
    const std::size_t next = std::size_t(digits);
    return all[next] == '5' && all.find_first_not_of('0', next + 1) == std::string::npos;
}

}  // namespace fuzzcheck
