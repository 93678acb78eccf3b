// The runtime's text <-> number rules, for the point and the comma locale.
#include "platform/forms_runtime/basic_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "platform/forms_runtime/runtime_error.h"

namespace forms {
namespace {

struct ParseCase {
    const char* text;
    const char* separator;
    ParseStatus status;
    friend void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
    double value;
};

class ParseNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTest, ReadsOnlyDecimalNumbers) {
    const ParseCase& c = GetParam();
    const ParseResult r = parseNumber(c.text, c.separator);
    EXPECT_EQ(r.status, c.status) << '"' << c.text << '"';
    if (c.status == ParseStatus::Ok) {
        EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTest,
                         ::testing::Values(ParseCase{"24", ".", ParseStatus::Ok, 24.0},
                                           ParseCase{" 0.3 ", ".", ParseStatus::Ok, 0.3},
                                           ParseCase{"\t2500\t", ".", ParseStatus::Ok, 2500.0},
                                           ParseCase{"-1", ".", ParseStatus::Ok, -1.0},
                                           ParseCase{"+1.5", ".", ParseStatus::Ok, 1.5},
                                           ParseCase{".5", ".", ParseStatus::Ok, 0.5},
                                           ParseCase{"5.", ".", ParseStatus::Ok, 5.0},
                                           ParseCase{"1e3", ".", ParseStatus::Ok, 1000.0},
                                           ParseCase{"2.5E-3", ".", ParseStatus::Ok, 0.0025},
                                           ParseCase{"1e+2", ".", ParseStatus::Ok, 100.0},
                                           ParseCase{"0.1", ".", ParseStatus::Ok, 0.1},
                                           ParseCase{"0,25", ",", ParseStatus::Ok, 0.25},
                                           ParseCase{"-0", ".", ParseStatus::Ok, 0.0},
                                           ParseCase{"1e-400", ".", ParseStatus::Ok, 0.0},
                                           ParseCase{"1e400", ".", ParseStatus::Overflow, 0.0},
                                           ParseCase{"-1e309", ".", ParseStatus::Overflow, 0.0},
                                           ParseCase{"", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"   ", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"0.25", ",", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"1,000", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"12V", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"1 2", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"inf", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"nan", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"0x10", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"1e", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{".", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"--1", ".", ParseStatus::NotANumber, 0.0},
                                           ParseCase{"１", ".", ParseStatus::NotANumber, 0.0}));

struct FormatCase {
    double value;
    const char* separator;
    const char* text;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text; }
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesTheGeneralForm) {
    EXPECT_EQ(formatNumber(GetParam().value, GetParam().separator), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatNumberTest,
    ::testing::Values(FormatCase{38.0, ".", "38"}, FormatCase{0.039, ".", "0.039"},
                      FormatCase{0.001 * 29, ".", "0.029"}, FormatCase{0.01 * 211, ".", "2.11"},
                      FormatCase{0.1 + 0.2, ".", "0.3"}, FormatCase{-0.003, ".", "-0.003"},
                      FormatCase{0.0, ".", "0"}, FormatCase{-0.0, ".", "0"},
                      FormatCase{1.0 / 3.0, ".", "0.333333333333333"},
                      FormatCase{2.0 / 3.0, ".", "0.666666666666667"},
                      FormatCase{123456789012345.0, ".", "123456789012345"},
                      FormatCase{1e15, ".", "1E+15"}, FormatCase{1.5e20, ".", "1.5E+20"},
                      FormatCase{0.00001, ".", "0.00001"}, FormatCase{0.000002, ".", "2E-06"},
                      FormatCase{1.88080e-4, ".", "0.00018808"}, FormatCase{1e-300, ".", "1E-300"},
                      FormatCase{0.39, ",", "0,39"}, FormatCase{-2.5e-7, ",", "-2,5E-07"}));

TEST(FormatNumberTest, NonFiniteIsAnOverflow) {
    try {
        formatNumber(std::numeric_limits<double>::infinity(), ".");
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrorNumber::Overflow);
    }
}

TEST(ToNumberTest, EmptyOrNonNumericTextIsATypeMismatch) {
    for (const char* text : {"", "abc", "1.2.3"}) {
        try {
            toNumber(text);
            ADD_FAILURE() << text;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrorNumber::TypeMismatch) << text;
        }
    }
}

TEST(ToNumberTest, TheSystemLocaleOfTheTestsUsesAPoint) {
    EXPECT_EQ(systemDecimalSeparator(), ".");
    EXPECT_EQ(toNumber(" 0.39"), 0.39);
    EXPECT_EQ(toText(std::optional<double>()), "");
    EXPECT_EQ(toText(std::optional<double>(0.39)), "0.39");
}

}  // namespace
}  // namespace forms
