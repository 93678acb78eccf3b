#include "platform/forms_runtime/runtime_error.h"

namespace forms {

RuntimeError::RuntimeError(ErrorNumber number)
    : std::runtime_error(errorBoxText(number)), number_(number) {}

std::string errorDescription(ErrorNumber number) {
    switch (number) {
        case ErrorNumber::InvalidCall:
            return "无效的过程调用或参数";
        case ErrorNumber::Overflow:
            return "溢出";
        case ErrorNumber::DivisionByZero:
            return "除数为零";
        case ErrorNumber::TypeMismatch:
            return "类型不匹配";
    }
    return "应用程序定义的错误或对象定义的错误";
}

std::string errorBoxText(ErrorNumber number) {
    return "实时错误 '" + std::to_string(static_cast<int>(number)) + "':\n\n" +
           errorDescription(number);
}

void raise(ErrorNumber number) { throw RuntimeError(number); }

}  // namespace forms
