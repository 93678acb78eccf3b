// A step that cannot be evaluated: the runtime's error box with the error
// number, then the form stays open with every input as typed, the results
// written before the failing step, and nothing else.
#include <algorithm>
#include <array>

#include "duoflux/field_names.h"
#include "tests/duoflux/form1_fixture.h"

namespace duoflux::test {
namespace {

// The results in the order the steps write them.
constexpr std::array<const char*, 19> kWriteOrder{"txtL",   "txtEF",  "txtNpp", "txtlg",  "txtN1",
                                                  "txtR1",  "txtG1",  "txtN21", "txtN22", "txtNaa",
                                                  "txtNbb", "txtR21", "txtG21", "txtR22", "txtG22",
                                                  "txtd1",  "txtd21", "txtd22", "txtτ"};

struct FailureCase {
    const char* name;
    std::map<std::string, std::string> inputs;
    const char* boxText;
    std::size_t resultsWritten;  // how many of kWriteOrder the press reached
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

const char* const kTypeMismatch = "实时错误 '13':\n\n类型不匹配";
const char* const kDivisionByZero = "实时错误 '11':\n\n除数为零";
const char* const kInvalidCall = "实时错误 '5':\n\n无效的过程调用或参数";
const char* const kOverflow = "实时错误 '6':\n\n溢出";

class FailingStepTest : public Form1Test, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FailingStepTest, ShowsTheErrorAndKeepsTheForm) {
    const FailureCase& c = GetParam();
    click("Command1");  // results of an earlier press must not survive a failed one
    typeAll(c.inputs);
    const std::string diameterBefore = textOf("txtd00");
    messages.clear();
    click("Command1");

    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, "Duoflux");
    EXPECT_EQ(messages.messages()[0].text, c.boxText);
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
    EXPECT_TRUE(form->isVisible());
    for (const auto& [name, text] : c.inputs) {
        if (name != "txtd00") {
            EXPECT_EQ(textOf(name), text) << name;
        }
    }
    for (std::size_t i = 0; i < kWriteOrder.size(); ++i) {
        if (i < c.resultsWritten) {
            EXPECT_NE(textOf(kWriteOrder[i]), "") << kWriteOrder[i];
        } else {
            EXPECT_EQ(textOf(kWriteOrder[i]), "") << kWriteOrder[i];
        }
    }
    if (!c.inputs.count("txtd00")) {
        EXPECT_EQ(textOf("txtd00"), diameterBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, FailingStepTest,
    ::testing::Values(
        FailureCase{"DiameterNotANumber", {{"txtd00", "abc"}}, kTypeMismatch, 0},
        FailureCase{
            "EmptyFrequencyInTheWireSelection", {{"txtd00", "0"}, {"txtf", ""}}, kTypeMismatch, 0},
        FailureCase{"ZeroFrequencyInTheWireSelection",
                    {{"txtd00", "0"}, {"txtf", "0"}},
                    kDivisionByZero,
                    0},
        FailureCase{"NegativeFrequencyInTheWireSelection",
                    {{"txtd00", "0"}, {"txtf", "-1"}},
                    kInvalidCall,
                    0},
        FailureCase{
            "ZeroFrequencyInThePeriod", {{"txtd00", "0.39"}, {"txtf", "0"}}, kDivisionByZero, 0},
        FailureCase{"SecondOutputVoltageInThePowers", {{"txtU22", "12V"}}, kTypeMismatch, 0},
        FailureCase{"CurrentBeyondTheDoubleRange", {{"txtI22", "1e400"}}, kOverflow, 0},
        FailureCase{"ZeroEfficiency", {{"txtη", "0"}}, kDivisionByZero, 0},
        FailureCase{"ZeroMinimumInput", {{"txtU12", "0"}}, kDivisionByZero, 0},
        FailureCase{"ZeroDuty", {{"txtDm", "0"}}, kDivisionByZero, 0},
        FailureCase{"NoOutputPowerFailsAtTheInputResistance",
                    {{"txtI21", "0"}, {"txtI22", "0"}},
                    kDivisionByZero,
                    0},
        FailureCase{"SquaredInputBeyondTheDoubleRange", {{"txtU12", "1e200"}}, kOverflow, 0},
        FailureCase{"ZeroFluxDensityAfterTheInductance", {{"txtBm", "0"}}, kDivisionByZero, 1},
        FailureCase{"RegulationNotANumber", {{"txtα", "1%"}}, kTypeMismatch, 1},
        FailureCase{
            "ZeroInductanceGivesZeroCurrentDensity", {{"txtU12", "0.01"}}, kDivisionByZero, 2},
        FailureCase{"ZeroPermeability", {{"cboμ", "0"}}, kDivisionByZero, 3},
        FailureCase{"EmptyPermeability", {{"cboμ", ""}}, kTypeMismatch, 3},
        FailureCase{"NegativeGap", {{"cboμ", "1"}}, kInvalidCall, 4},
        FailureCase{"DutyAndDeadTimeFillThePeriod", {{"txtDw", "0.5"}}, kDivisionByZero, 9},
        FailureCase{"DutyAndDeadTimeExceedThePeriod", {{"txtDw", "0.6"}}, kInvalidCall, 9},
        FailureCase{"SecondOutputCurrentInItsStrands", {{"txtI22", "-0.5"}}, kInvalidCall, 9}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(Form1Test, NegativeGapIsShownBeforeTheTurnsFail) {
    type("cboμ", "1");
    click("Command1");
    EXPECT_EQ(textOf("txtlg").front(), '-');
}

TEST_F(Form1Test, NoWireForAFrequencyBeyondTheTablesFailsAtTheFirstUseOfTheDiameter) {
    // dskin rounds to 0: txtd00 is emptied and the primary strands meet an empty d.
    // 1 GHz; a minimum input of 280 V keeps L at 1 µH and J at 0.01.
    typeAll({{"txtf", "1000000"}, {"txtU12", "280"}});
    click("Command1");
    ASSERT_EQ(messages.texts(), std::vector<std::string>{kTypeMismatch});
    EXPECT_EQ(textOf("txtd00"), "");
    EXPECT_EQ(textOf("txtEF"), "10");
    EXPECT_EQ(textOf("txtNpp"), "");
}

TEST_F(Form1Test, TheFormWorksOnAfterAnError) {
    type("txtBm", "");
    click("Command1");
    ASSERT_EQ(messages.texts(), std::vector<std::string>{kTypeMismatch});
    type("txtBm", "0.25");
    click("Command1");
    EXPECT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(textOf("txtG22"), "0.87");
}

}  // namespace
}  // namespace duoflux::test
