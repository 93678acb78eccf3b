#pragma once
// The forms runtime's arithmetic on doubles: every operation raises the
// run-time error the runtime raised (division by zero, overflow, invalid
// argument) instead of producing an infinity or NaN.
//
// Num strings operations left to right: in a.times(b).over(c) the product is
// formed (and may fail) before c is evaluated, which is the order in which a
// formula written a × b / c evaluates its operands, conversions included.

namespace forms {

double add(double a, double b);
double subtract(double a, double b);
double multiply(double a, double b);
double divide(double a, double b);  // b == 0: division by zero

// Int(): the largest whole number not above x, as a double (Int(-2.5) = -3).
double intFloor(double x);

// Square root; a negative argument is an invalid procedure call.
double squareRoot(double x);

// x ^ y through the power function: a negative base with a fractional
// exponent is an invalid call, 0 to a negative power a division by zero,
// a result beyond the double range an overflow.
double power(double x, double y);

class Num {
public:
    Num(double value) : value_(value) {}  // NOLINT: numbers mix freely with constants
    double value() const { return value_; }

    Num plus(Num b) const { return add(value_, b.value_); }
    Num minus(Num b) const { return subtract(value_, b.value_); }
    Num times(Num b) const { return multiply(value_, b.value_); }
    Num over(Num b) const { return divide(value_, b.value_); }
    Num squared() const { return power(value_, 2); }
    Num floor() const { return intFloor(value_); }
    Num sqrt() const { return squareRoot(value_); }

private:
    double value_;
};

}  // namespace forms
