#pragma once
// The exception classes the form programs' runtime raises: a failed number
// conversion and the trapped floating-point faults.

#include <stdexcept>
#include <string>

namespace vcl {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// A text that is not a number in the accepted form, or out of range.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Floating-point faults the runtime traps instead of carrying on with an
// infinity or a not-a-number.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace vcl
