// The half-bridge calculator: its formulas alone, and the real dialog driven
// through its fields, buttons and keys.
#include <gtest/gtest.h>

#include "isolated/half_bridge_dlg.h"
#include "isolated/half_bridge_formulas.h"
#include "tests/isolated/calculator_cases.h"

using namespace testsupport;

namespace {

enum : int {
    kVmin = 1143,
    kVmax = 1144,
    kVo = 1145,
    kIo = 1146,
    kFreq = 1147,
    kEta = 1148,
    kDiode = 1149,
    kDuty = 1150,
    kHalfSwing = 1151,
    kDensity = 1152,
    kAe = 1153,
    kNp = 1154,
    kNs = 1155,
    kWireP = 1156,
    kWireS = 1157,
    kIp = 1158,
    kIs = 1159,
    kL = 1160,
};

const std::vector<int> kResults{kIp, kIs, kWireP, kWireS, kNp, kNs, kL};
const std::string kIncomplete = " 请输入完整的设计条件！！";

const FieldTexts kDefaultInputs{{kVmin, "90"},     {kVmax, "260"}, {kVo, "12"},
                                {kIo, "40"},       {kFreq, "100"}, {kEta, "90"},
                                {kDiode, "0.6"},   {kDuty, "0.8"}, {kHalfSwing, "1600"},
                                {kDensity, "500"}, {kAe, "144"}};
const FieldTexts kDefaultResults{{kNp, "9"},          {kNs, "1"},       {kWireP, "1.73866"},
                                 {kWireS, "2.01999"}, {kIp, "9.37113"}, {kIs, "12.6491"},
                                 {kL, "1.5"}};

}  // namespace

class HalfBridgeCalculation : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(HalfBridgeCalculation, ShowsResultsAndMessages) {
    runCalculateCase<CHalfBridgeDlg>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Table, HalfBridgeCalculation,
    ::testing::Values(
        CalculateCase{"Defaults", {}, kDefaultInputs + kDefaultResults, {}},
        CalculateCase{"ExactHalfRoundsUp",
                      {{kVmin, "250"}, {kVo, "5.625"}, {kDuty, "0.75"}},
                      {{kNp, "51"}, {kNs, "1"}},
                      {}},
        // The full-bridge defaults: twice its primary current, the same
        // secondary and choke.
        CalculateCase{"FullBridgeConditions",
                      {{kIo, "50"}},
                      {{kIp, "11.7139"},
                       {kIs, "15.8114"},
                       {kWireS, "2.25842"},
                       {kL, "1.2"},
                       {kNs, "1"},
                       {kNp, "9"}},
                      {}},
        CalculateCase{"MaximumInputAndDiodeDropEnterNoFormula",
                      {{kVmax, "400"}, {kDiode, "1.2"}},
                      kDefaultResults,
                      {}},
        CalculateCase{"NegativeRatio", {{kVo, "0.2"}}, {{kNs, "-0.0108507"}, {kNp, "6"}}, {}},
        CalculateCase{"ZeroCoreAreaGivesInfiniteTurns",
                      {{kAe, "0"}},
                      {{kNs, "1.#INF"}, {kNp, "1.#INF"}, {kIp, "9.37113"}},
                      {}},
        CalculateCase{"TurnsBeyondTheIntegerRange",
                      {{kAe, "1e-20"}},
                      {{kNs, "9.0625e+021"}, {kNp, "7.95375e+022"}},
                      {}},
        CalculateCase{"ZeroCurrentGivesAnInfiniteChoke", {{kIo, "0"}}, {{kL, "1.#INF"}}, {}},
        // No duty warning in this dialog, even above 1.
        CalculateCase{"DutyAboveOneLeavesTheSecondaryUndefined",
                      {{kDuty, "1.5"}},
                      {{kIs, "-1.#IND"}, {kWireS, "-1.#IND"}},
                      {}}),
    caseName);

TEST(HalfBridgeDialogs, OpenWithDefaultsAndEmptyResults) {
    expectOpensWithDefaults<CHalfBridgeDlg>("半桥变换器 Half Bridge", kDefaultInputs, kResults,
                                            kVmin);
}

TEST(HalfBridgeDialogs, ReportTheFirstBadEntryInExchangeOrder) {
    // Vo is last in exchange order, the duty fourth.
    expectFirstBadEntryReported<CHalfBridgeDlg>({{kVo, "12abc"}, {kDuty, "-0"}}, kDuty, kIncomplete,
                                                kResults);
}

TEST(HalfBridgeDialogs, CalculateOnEnterAndCloseOnEscape) {
    expectEnterCalculatesAndEscapeCloses<CHalfBridgeDlg>(kAe, kDefaultResults);
}

TEST(HalfBridgeDialogs, RecoverFromInfiniteResults) {
    expectRecoveryAfter<CHalfBridgeDlg>({"ZeroCoreArea", {{kAe, "0"}}, {{kNp, "1.#INF"}}, {}},
                                        {{kAe, "144"}}, kDefaultResults);
}

TEST(HalfBridgeDialogs, NameFieldsAfterTheirLabels) {
    expectAccessibleNames<CHalfBridgeDlg>(
        {{kNp, "初级匝数NP"}, {kL, "输出电感(uH)"}, {kVmin, "最低交流输入(V)"}});
}

TEST(HalfBridgeDialogs, DrawTheSchematicInsideItsFrame) {
    expectSchematicInFrame<CHalfBridgeDlg>(1185, {399, 11}, {400, 20});
}

TEST(HalfBridgeFromTheMenu, EveryOpeningStartsFromTheDefaults) {
    expectMenuOpensFresh(1008, "半桥变换器 Half Bridge", kDefaultInputs,
                         {{kVmin, "100"}, {kAe, "0"}});
}
