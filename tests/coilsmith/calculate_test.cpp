// The calculate, clear and strand-equivalence buttons through the real form.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "tests/coilsmith/form_fixture.h"

namespace {

using Inputs = std::vector<std::pair<std::string, std::string>>;
using Results = std::array<std::string, 10>;

const std::array<std::string, 10> kResultBoxes{"DCVmin", "DCVmax", "n",  "Pin", "T",
                                               "Np",     "Dp",     "Ns", "Ds",  "Lp"};

const Results kFromInitialInputs{"93.5",
                                 "371",
                                 "7.54032258064516",
                                 "69.7674418604651",
                                 "1.53846153846154E-5",
                                 "59.9547511312217",
                                 "0.488055309698817",
                                 "7.95121833184117",
                                 "1.26337840728738",
                                 "0.233136305376967"};

const std::string kDomainError = "sqrt: DOMAIN error";

// The results of the steps before `step` as in `from`; that step and all
// later ones leave their boxes empty.
Results failingAt(int step, const Results& from = kFromInitialInputs) {
    Results results = from;
    for (int i = step - 1; i < 10; ++i) results[std::size_t(i)] = "";
    return results;
}

struct CalculateCase {
    const char* name;
    Inputs inputs;
    Results results;
    std::vector<std::string> messages;
};

void PrintTo(const CalculateCase& c, std::ostream* os) { *os << c.name; }

}  // namespace

class Calculate : public CoilsmithForm, public ::testing::WithParamInterface<CalculateCase> {};

TEST_P(Calculate, WritesTheResultBoxes) {
    for (const auto& [name, value] : GetParam().inputs) type(name, value);
    click("count");
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i)
        EXPECT_EQ(text(kResultBoxes[i]), GetParam().results[i]) << kResultBoxes[i];
    EXPECT_EQ(messages_.texts(), GetParam().messages);
    EXPECT_EQ(text("D2"), "0.91923") << "the strand converter is not part of the calculation";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Calculate,
    ::testing::Values(
        CalculateCase{"InitialInputs", {}, kFromInitialInputs, {}},
        CalculateCase{"BlanksAroundNumbers",
                      {{"ACVmin", "  85"}, {"Vo", "12  "}, {"efficiency", " 0.86 "}},
                      kFromInitialInputs,
                      {}},
        CalculateCase{"NegativeEfficiencyGoesOnAfterTheDomainError",
                      {{"efficiency", "-0.86"}},
                      {"93.5", "371", "7.54032258064516", "-69.7674418604651",
                       "1.53846153846154E-5", "59.9547511312217", "NAN", "7.95121833184117",
                       "1.26337840728738", "-0.233136305376967"},
                      {kDomainError}},
        CalculateCase{
            "NegativeCurrentFailsBothRoots",
            {{"Io", "-5"}},
            {"93.5", "371", "7.54032258064516", "-69.7674418604651", "1.53846153846154E-5",
             "59.9547511312217", "NAN", "7.95121833184117", "NAN", "-0.233136305376967"},
            {kDomainError, kDomainError}},
        CalculateCase{
            "ShortPeriodIsReadBackFromItsExponentForm",
            {{"f", "20"}},
            {"93.5", "371", "7.54032258064516", "69.7674418604651", "5E-5", "194.852941176471",
             "0.488055309698817", "25.8414595784839", "1.26337840728738", "0.757692992475141"},
            {}},
        CalculateCase{
            "AnotherDesign",
            {{"ACVmin", "90"},
             {"ACVmax", "264"},
             {"Vo", "15"},
             {"Io", "2"},
             {"efficiency", "0.8"},
             {"f", "100"},
             {"Vf", "0.7"},
             {"Dmax", "0.45"},
             {"Bm", "0.25"},
             {"Ae", "0.8"}},
            {"99", "369.6", "5.15923566878981", "37.5", "1E-5", "46.2", "0.347733462016615",
             "8.95481481481481", "0.799030662740799", "0.251548464294568"},
            {}},
        // Ns and Lp come out one digit lower and higher than the exact chain
        // would give: later steps read the rounded texts back.
        CalculateCase{
            "LaterStepsUseTheShownDigits",
            {{"ACVmin", "180"}, {"Vo", "19"}, {"Io", "1"}, {"Vf", "0.5"}, {"Dmax", "0.55"}},
            {"198", "371", "12.4102564102564", "22.093023255814", "1.53846153846154E-5",
             "59.9547511312217", "0.188731081048468", "4.83106465726787", "0.565",
             "4.03303287787376"},
            {}},
        CalculateCase{"CommaIsNotTheSeparator", {{"Vo", "1,5"}}, failingAt(3), {}},
        CalculateCase{"EmptyFluxDensityStopsAtTurns", {{"Bm", ""}}, failingAt(6), {}},
        CalculateCase{"FullDutyDividesByZero", {{"Dmax", "1"}}, failingAt(3), {}},
        CalculateCase{"ZeroFrequencyStopsAtThePeriod", {{"f", "0"}}, failingAt(5), {}},
        CalculateCase{"ZeroEfficiencyStopsAtInputPower", {{"efficiency", "0"}}, failingAt(4), {}},
        CalculateCase{"OverflowStopsAtTheFirstStep", {{"ACVmin", "1.7E308"}}, failingAt(1), {}},
        CalculateCase{"ExponentWithoutDigitsIsRejected", {{"ACVmax", "265e"}}, failingAt(2), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoilsmithForm, AFailedStepLeavesNoEarlierResultStanding) {
    type("f", "20");
    click("count");
    ASSERT_EQ(text("T"), "5E-5");
    type("f", "0");
    click("count");
    const Results expected = failingAt(5);
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i)
        EXPECT_EQ(text(kResultBoxes[i]), expected[i]) << kResultBoxes[i];
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(CoilsmithForm, ClearWritesZeroEverywhereThenCalculateStopsAtTheTurnsRatio) {
    click("zero");
    for (const char* name :
         {"ACVmin", "ACVmax", "Vo",     "Io",     "efficiency", "f",   "Vf", "Dmax",
          "Bm",     "Ae",     "DCVmin", "DCVmax", "n",          "Pin", "T",  "Np",
          "Dp",     "Ns",     "Ds",     "Lp",     "X1",         "D1",  "X2", "D2"})
        EXPECT_EQ(text(name), "0") << name;
    click("count");
    const Results expected = failingAt(3, {"0", "0"});
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i)
        EXPECT_EQ(text(kResultBoxes[i]), expected[i]) << kResultBoxes[i];
    EXPECT_TRUE(messages_.messages().empty());
}

TEST_F(CoilsmithForm, CommaLocaleReadsAndWritesCommas) {
    DecimalSeparatorGuard commaLocale(",");
    for (const auto& [name, value] : Inputs{
             {"efficiency", "0,86"}, {"Vf", "0,4"}, {"Dmax", "0,5"}, {"Bm", "0,2"}, {"Ae", "1,19"}})
        type(name, value);
    click("count");
    for (std::size_t i = 0; i < kResultBoxes.size(); ++i) {
        std::string expected = kFromInitialInputs[i];
        for (char& c : expected)
            if (c == '.') c = ',';
        EXPECT_EQ(text(kResultBoxes[i]), expected) << kResultBoxes[i];
    }
}

struct StrandCase {
    const char* name;
    Inputs inputs;
    std::string d2;
    std::vector<std::string> messages;
};

void PrintTo(const StrandCase& c, std::ostream* os) { *os << c.name; }

class StrandEquivalence : public CoilsmithForm, public ::testing::WithParamInterface<StrandCase> {};

TEST_P(StrandEquivalence, WritesTheTargetStrandDiameter) {
    for (const auto& [name, value] : GetParam().inputs) type(name, value);
    click("count2");
    EXPECT_EQ(text("D2"), GetParam().d2);
    EXPECT_EQ(messages_.texts(), GetParam().messages);
    EXPECT_EQ(text("DCVmin"), "93.5") << "the calculation is not part of the strand converter";
}

INSTANTIATE_TEST_SUITE_P(
    Table, StrandEquivalence,
    ::testing::Values(
        StrandCase{"InitialStrands", {}, "0.919238815542512", {}},
        StrandCase{
            "SevenIntoThree", {{"X1", "7"}, {"D1", "0.4"}, {"X2", "3"}}, "0.611010092660779", {}},
        StrandCase{"ZeroTargetStrandsDividesByZero", {{"X2", "0"}}, "", {}},
        StrandCase{"NoStrandsAtAllIsInvalid", {{"X1", "0"}, {"X2", "0"}}, "", {}},
        StrandCase{"TextThatIsNoNumber", {{"D1", "0.65mm"}}, "", {}},
        StrandCase{"NegativeCountShowsTheDomainError", {{"X1", "-2"}}, "NAN", {kDomainError}}),
    [](const auto& info) { return std::string(info.param.name); });
