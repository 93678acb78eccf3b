#pragma once
// A double whose arithmetic traps the faults the form programs' runtime
// traps: a division by zero, an invalid operation (0 / 0) and an overflow
// raise EZeroDivide, EInvalidOp and EOverflow instead of yielding an
// infinity or a not-a-number. Underflow is not trapped. Each operation is
// one IEEE double operation, evaluated in the order written.

#include "platform/vcl/exceptions.h"

namespace vcl {

class TrappedDouble {
public:
    constexpr TrappedDouble(double value = 0.0) : value_(value) {}  // NOLINT: reads as a double
    constexpr double value() const { return value_; }

    friend TrappedDouble operator+(TrappedDouble a, TrappedDouble b) {
        return checked(a.value_ + b.value_, a, b);
    }
    friend TrappedDouble operator-(TrappedDouble a, TrappedDouble b) {
        return checked(a.value_ - b.value_, a, b);
    }
    friend TrappedDouble operator*(TrappedDouble a, TrappedDouble b) {
        return checked(a.value_ * b.value_, a, b);
    }
    friend TrappedDouble operator/(TrappedDouble a, TrappedDouble b);
    TrappedDouble operator-() const { return TrappedDouble(-value_); }

private:
    // Raises the fault that turned finite operands into a non-finite result.
    static TrappedDouble checked(double result, TrappedDouble a, TrappedDouble b);
    double value_;
};

}  // namespace vcl
