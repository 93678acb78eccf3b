#include "platform/vcl/trapped_double.h"

#include <cmath>

namespace vcl {

TrappedDouble TrappedDouble::checked(double result, TrappedDouble a, TrappedDouble b) {
    const bool operandsFinite = std::isfinite(a.value_) && std::isfinite(b.value_);
    if (operandsFinite && std::isnan(result)) throw EInvalidOp();
    if (operandsFinite && std::isinf(result)) throw EOverflow();
    return TrappedDouble(result);
}

TrappedDouble operator/(TrappedDouble a, TrappedDouble b) {
    // Decided before dividing: 0 / 0 is an invalid operation, x / 0 a
    // division by zero.
    if (b.value_ == 0.0 && std::isfinite(a.value_)) {
        if (a.value_ == 0.0) throw EInvalidOp();
        throw EZeroDivide();
    }
    return TrappedDouble::checked(a.value_ / b.value_, a, b);
}

}  // namespace vcl
