#include "platform/forms_runtime/basic_math.h"

#include <cmath>

#include "platform/forms_runtime/runtime_error.h"

namespace forms {
namespace {

// The operands are finite (every earlier result was checked), so an infinite
// result is an overflow and a NaN an invalid argument.
double checked(double result) {
    if (std::isnan(result)) raise(ErrorNumber::InvalidCall);
    if (std::isinf(result)) raise(ErrorNumber::Overflow);
    return result;
}

}  // namespace

double add(double a, double b) { return checked(a + b); }
double subtract(double a, double b) { return checked(a - b); }
double multiply(double a, double b) { return checked(a * b); }

double divide(double a, double b) {
    if (b == 0.0) raise(ErrorNumber::DivisionByZero);
    return checked(a / b);
}

double intFloor(double x) { return checked(std::floor(x)); }

double squareRoot(double x) {
    if (x < 0.0) raise(ErrorNumber::InvalidCall);
    return checked(std::sqrt(x));
}

double power(double x, double y) {
    if (x == 0.0 && y < 0.0) raise(ErrorNumber::DivisionByZero);
    if (x < 0.0 && std::trunc(y) != y) raise(ErrorNumber::InvalidCall);
    return checked(std::pow(x, y));
}

}  // namespace forms
