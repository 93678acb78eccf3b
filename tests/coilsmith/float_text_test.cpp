// Reading and writing the numbers of the edit boxes.
#include "platform/vcl/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/vcl/exceptions.h"
#include "tests/coilsmith/decimal_separator_guard.h"

using vcl::FloatToStr;
using vcl::StrToFloat;

TEST(DecimalSeparator, ComesFromTheSystemLocale) {
    // The tests run under LC_ALL=C.UTF-8, whose separator is the full stop.
    EXPECT_EQ(vcl::DecimalSeparator(), ".");
}

struct ReadCase {
    const char* text;
    double value;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class StrToFloatAccepts : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrToFloatAccepts, ConvertsTheText) {
    DecimalSeparatorGuard pointLocale(".");
    const double got = StrToFloat(GetParam().text);
    EXPECT_EQ(got, GetParam().value) << '"' << GetParam().text << '"';
    EXPECT_EQ(std::signbit(got), std::signbit(GetParam().value)) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrToFloatAccepts,
    ::testing::Values(ReadCase{"85", 85}, ReadCase{"0.86", 0.86}, ReadCase{"  85  ", 85},
                      ReadCase{"+12", 12}, ReadCase{"-0.4", -0.4}, ReadCase{" -0", -0.0},
                      ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{".", 0},
                      ReadCase{"-.", -0.0}, ReadCase{"1.53846153846154E-5", 1.53846153846154e-5},
                      ReadCase{"2e3", 2000}, ReadCase{"2E+3", 2000}, ReadCase{"2e-3", 0.002},
                      ReadCase{"007", 7}, ReadCase{"1e-400", 0},
                      ReadCase{"4.9406564584124654E-324", 4.9406564584124654e-324},
                      ReadCase{"1.7976931348623157E308", std::numeric_limits<double>::max()},
                      ReadCase{"0e99999", 0},
                      ReadCase{"0.1000000000000000055511151231257827", 0.1}));

class StrToFloatRejects : public ::testing::TestWithParam<const char*> {};

TEST_P(StrToFloatRejects, RaisesAConversionError) {
    DecimalSeparatorGuard pointLocale(".");
    EXPECT_THROW(StrToFloat(GetParam()), vcl::EConvertError) << '"' << GetParam() << '"';
}

INSTANTIATE_TEST_SUITE_P(Table, StrToFloatRejects,
                         ::testing::Values("", "   ", "+", "-", "1,5", "1.2.3", "1e", "1e+", "e5",
                                           "+-1", "1 2", "\t1", "1\t", "12abc", "inf", "-INF",
                                           "nan", "NAN", "0x10", "1e309", "-1.8E308", "1_000",
                                           "１"));

TEST(StrToFloat, ReadsTheCommaUnderACommaLocale) {
    DecimalSeparatorGuard commaLocale(",");
    EXPECT_EQ(StrToFloat(" 1,5 "), 1.5);
    EXPECT_THROW(StrToFloat("1.5"), vcl::EConvertError);
}

struct WriteCase {
    double value;
    const char* text;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.text; }

class FloatToStrWrites : public ::testing::TestWithParam<WriteCase> {};

TEST_P(FloatToStrWrites, FifteenSignificantDigits) {
    DecimalSeparatorGuard pointLocale(".");
    EXPECT_EQ(FloatToStr(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FloatToStrWrites,
    ::testing::Values(
        WriteCase{85 * 1.1, "93.5"}, WriteCase{371, "371"},
        WriteCase{93.5 / 12.4, "7.54032258064516"}, WriteCase{1 / 65000.0, "1.53846153846154E-5"},
        WriteCase{0, "0"}, WriteCase{-0.0, "0"}, WriteCase{-2.5, "-2.5"},
        WriteCase{0.0001, "0.0001"}, WriteCase{0.00009999999999999999, "0.0001"},
        WriteCase{0.00001, "1E-5"}, WriteCase{-0.000012345, "-1.2345E-5"},
        WriteCase{999999999999999.4, "999999999999999"}, WriteCase{999999999999999.5, "1E15"},
        WriteCase{1e15, "1E15"}, WriteCase{123456789012345678.0, "1.23456789012346E17"},
        WriteCase{1.5e300, "1.5E300"}, WriteCase{4.9406564584124654e-324, "4.94065645841247E-324"},
        // Exact ties at the sixteenth digit go away from zero.
        WriteCase{1234567890123445.0, "1.23456789012345E15"},
        WriteCase{-1234567890123445.0, "-1.23456789012345E15"}, WriteCase{0.5, "0.5"},
        WriteCase{std::numeric_limits<double>::quiet_NaN(), "NAN"},
        WriteCase{-std::numeric_limits<double>::quiet_NaN(), "NAN"}, WriteCase{HUGE_VAL, "INF"},
        WriteCase{-HUGE_VAL, "-INF"}));

TEST(FloatToStr, WritesTheLocaleSeparator) {
    DecimalSeparatorGuard commaLocale(",");
    EXPECT_EQ(FloatToStr(0.25), "0,25");
    EXPECT_EQ(FloatToStr(1.5e-5), "1,5E-5");
}

TEST(FloatToStr, ReadsBackToTheSameFifteenDigits) {
    DecimalSeparatorGuard pointLocale(".");
    for (double value : {1 / 3.0, 2 / 3.0e-7, 7.0e22 / 3.0, -0.1 * 3, 1e-300 / 7}) {
        const std::string text = FloatToStr(value);
        EXPECT_EQ(FloatToStr(StrToFloat(text)), text) << text;
    }
}
