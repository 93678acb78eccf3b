// The runtime's arithmetic: Int() floors, the error each operation raises,
// and the left-to-right order in which a formula's operations fail.
#include "platform/forms_runtime/basic_math.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>

#include "platform/forms_runtime/basic_number.h"
#include "platform/forms_runtime/runtime_error.h"

namespace forms {
namespace {

TEST(IntFloorTest, TakesTheLargestWholeNumberNotAbove) {
    EXPECT_EQ(intFloor(2.5), 2.0);
    EXPECT_EQ(intFloor(-2.5), -3.0);
    EXPECT_EQ(intFloor(-2.1), -3.0);
    EXPECT_EQ(intFloor(-0.0021 * 1000), -3.0);
    EXPECT_EQ(intFloor(3.0), 3.0);
    EXPECT_EQ(intFloor(1e300), 1e300);  // beyond any integer type: no cast
}

struct ErrorCase {
    const char* name;
    std::function<void()> operation;
    ErrorNumber number;
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class ArithmeticErrorTest : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ArithmeticErrorTest, RaisesTheRuntimeError) {
    try {
        GetParam().operation();
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), GetParam().number);
    }
}

const double kHuge = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Operations, ArithmeticErrorTest,
    ::testing::Values(
        ErrorCase{"DivideByZero", [] { divide(1, 0); }, ErrorNumber::DivisionByZero},
        ErrorCase{"ZeroOverZero", [] { divide(0, 0); }, ErrorNumber::DivisionByZero},
        ErrorCase{"QuotientOverflows", [] { divide(kHuge, 0.5); }, ErrorNumber::Overflow},
        ErrorCase{"ProductOverflows", [] { multiply(kHuge, 2); }, ErrorNumber::Overflow},
        ErrorCase{"SumOverflows", [] { add(kHuge, kHuge); }, ErrorNumber::Overflow},
        ErrorCase{"DifferenceOverflows", [] { subtract(-kHuge, kHuge); }, ErrorNumber::Overflow},
        ErrorCase{"SquareOverflows", [] { power(1e200, 2); }, ErrorNumber::Overflow},
        ErrorCase{"RootOfNegative", [] { squareRoot(-1e-300); }, ErrorNumber::InvalidCall},
        ErrorCase{"FractionalPowerOfNegative", [] { power(-8, 0.5); }, ErrorNumber::InvalidCall},
        ErrorCase{"NegativePowerOfZero", [] { power(0, -1); }, ErrorNumber::DivisionByZero}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

TEST(BasicMathTest, PowersAndRootsOfValidArguments) {
    EXPECT_EQ(power(10, 3), 1000.0);
    EXPECT_EQ(power(10, -2), 0.01);
    EXPECT_EQ(power(-3, 2), 9.0);
    EXPECT_EQ(power(0, 0.826), 0.0);
    EXPECT_EQ(squareRoot(0), 0.0);
    EXPECT_EQ(squareRoot(-0.0), 0.0);
    EXPECT_EQ(multiply(1e-300, 1e-300), 0.0);  // underflow is no error
}

TEST(NumTest, AnEarlierFailingOperationBeatsALaterConversion) {
    // 1 / 0 × "abc": the division fails before the text is converted.
    try {
        Num(1).over(0).times(toNumber("abc"));
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::DivisionByZero);
    }
}

TEST(NumTest, EvaluatesLeftToRightAsWritten) {
    // (0.1 × 3) / 3 differs from 0.1 × (3 / 3).
    EXPECT_EQ(Num(0.1).times(3).over(3).value(), (0.1 * 3) / 3);
    EXPECT_NE(Num(0.1).times(3).over(3).value(), 0.1);
}

TEST(RuntimeErrorTest, BoxTextHasTheNumberAndTheDescription) {
    EXPECT_EQ(errorBoxText(ErrorNumber::TypeMismatch), "实时错误 '13':\n\n类型不匹配");
    EXPECT_EQ(errorBoxText(ErrorNumber::DivisionByZero), "实时错误 '11':\n\n除数为零");
    EXPECT_EQ(errorBoxText(ErrorNumber::InvalidCall), "实时错误 '5':\n\n无效的过程调用或参数");
    EXPECT_EQ(errorBoxText(ErrorNumber::Overflow), "实时错误 '6':\n\n溢出");
}

}  // namespace
}  // namespace forms
