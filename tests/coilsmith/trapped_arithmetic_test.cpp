// The trapped floating-point faults and the checked square root.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/vcl/checked_sqrt.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/trapped_double.h"
#include "tests/support/message_recorder.h"

using vcl::TrappedDouble;

namespace {
const double kMax = std::numeric_limits<double>::max();
const double kTiny = std::numeric_limits<double>::min();

enum class Fault { None, ZeroDivide, InvalidOp, Overflow };

Fault faultOf(const std::function<TrappedDouble()>& operation) {
    try {
        operation();
    } catch (const vcl::EZeroDivide&) {
        return Fault::ZeroDivide;
    } catch (const vcl::EInvalidOp&) {
        return Fault::InvalidOp;
    } catch (const vcl::EOverflow&) {
        return Fault::Overflow;
    }
    return Fault::None;
}
}  // namespace

struct FaultCase {
    const char* what;
    std::function<TrappedDouble()> operation;
    Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }

class TrappedFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TrappedFaults, RaiseTheRuntimesException) {
    EXPECT_EQ(faultOf(GetParam().operation), GetParam().fault) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, TrappedFaults,
    ::testing::Values(
        FaultCase{"OneOverZero", [] { return TrappedDouble(1) / 0; }, Fault::ZeroDivide},
        FaultCase{"MinusOneOverMinusZero", [] { return TrappedDouble(-1) / -0.0; },
                  Fault::ZeroDivide},
        FaultCase{"ZeroOverZero", [] { return TrappedDouble(0) / 0; }, Fault::InvalidOp},
        FaultCase{"MaxTimesTwo", [] { return TrappedDouble(kMax) * 2; }, Fault::Overflow},
        FaultCase{"MaxPlusMax", [] { return TrappedDouble(kMax) + kMax; }, Fault::Overflow},
        FaultCase{"MinusMaxMinusMax", [] { return -TrappedDouble(kMax) - kMax; }, Fault::Overflow},
        FaultCase{"MaxOverAHalf", [] { return TrappedDouble(kMax) / 0.5; }, Fault::Overflow},
        FaultCase{"TinyTimesTinyUnderflowsQuietly", [] { return TrappedDouble(kTiny) * kTiny; },
                  Fault::None},
        FaultCase{"ZeroOverFive", [] { return TrappedDouble(0) / 5; }, Fault::None},
        FaultCase{"NotANumberCarriedOn", [] { return TrappedDouble(std::nan("")) * 2; },
                  Fault::None}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(TrappedDouble, ComputesAsPlainDoubles) {
    const TrappedDouble a = 93.5, b = 12.4;
    EXPECT_EQ((a / b * (TrappedDouble(0.5) / (1 - TrappedDouble(0.5)))).value(),
              93.5 / 12.4 * (0.5 / (1 - 0.5)));
    EXPECT_EQ((1 - TrappedDouble(0.25)).value(), 0.75);
}

TEST(CheckedSqrt, NegativeShowsTheDomainErrorAndYieldsNaN) {
    testsupport::MessageRecorder messages;
    EXPECT_TRUE(std::isnan(vcl::sqrt(-0.25).value()));
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "sqrt: DOMAIN error");
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(messages.messages()[0].caption,
              QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
}

TEST(CheckedSqrt, ZeroAndPositivesAreQuiet) {
    testsupport::MessageRecorder messages;
    EXPECT_EQ(vcl::sqrt(1.25).value(), std::sqrt(1.25));
    EXPECT_EQ(vcl::sqrt(0.0).value(), 0.0);
    EXPECT_TRUE(std::signbit(vcl::sqrt(-0.0).value()));
    EXPECT_TRUE(messages.messages().empty());
}
