#pragma once
// Pins the decimal separator for one test and restores it afterwards.

#include <string>

#include "platform/vcl/float_text.h"

class DecimalSeparatorGuard {
public:
    explicit DecimalSeparatorGuard(std::string separator) : saved_(vcl::DecimalSeparator()) {
        vcl::SetDecimalSeparator(std::move(separator));
    }
    ~DecimalSeparatorGuard() { vcl::SetDecimalSeparator(saved_); }
    DecimalSeparatorGuard(const DecimalSeparatorGuard&) = delete;
    DecimalSeparatorGuard& operator=(const DecimalSeparatorGuard&) = delete;

private:
    std::string saved_;
};
