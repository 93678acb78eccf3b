// The push-pull calculator: its formulas alone, and the real dialog driven
// through its fields, buttons and keys.
#include <gtest/gtest.h>

#include "isolated/push_pull_dlg.h"
#include "isolated/push_pull_formulas.h"
#include "tests/isolated/calculator_cases.h"

using namespace testsupport;

namespace {

enum : int {
    kVmin = 1116,
    kVmax = 1117,
    kVo = 1118,
    kIo = 1119,
    kFreq = 1120,
    kEta = 1121,
    kDiode = 1122,
    kDuty = 1123,
    kHalfSwing = 1124,
    kDensity = 1125,
    kAe = 1126,
    kNp = 1127,
    kNs = 1128,
    kWireP = 1129,
    kWireS = 1130,
    kIp = 1133,
    kIs = 1135,
    kL = 1136,
};

const std::vector<int> kResults{kIp, kIs, kWireP, kWireS, kNp, kNs, kL};
const std::string kDutyWarning = " 建议留最大占空比设置为小于0.8，留0.2的余量！";
const std::string kIncomplete = " 请输入完整的设计条件！！";

const FieldTexts kDefaultInputs{{kVmin, "90"},     {kVmax, "260"}, {kVo, "12"},
                                {kIo, "20"},       {kFreq, "100"}, {kEta, "80"},
                                {kDiode, "0.06"},  {kDuty, "0.8"}, {kHalfSwing, "1600"},
                                {kDensity, "500"}, {kAe, "97"}};
const FieldTexts kDefaultResults{
    {kNp, "18"},      {kNs, "2"}, {kWireP, "1.09653"}, {kWireS, "1.42835"}, {kIp, "3.72734"},
    {kIs, "6.32455"}, {kL, "3"}};

}  // namespace

TEST(PushPullFormulas, DutyWarningComparesTheSingleValueWithTheDoubleThreshold) {
    EXPECT_FALSE(pushPullDutyTooHigh(0.8f));
    EXPECT_FALSE(pushPullDutyTooHigh(0.80009f));
    EXPECT_TRUE(pushPullDutyTooHigh(0.8001f));  // 0.80010003 as a single
    EXPECT_TRUE(pushPullDutyTooHigh(0.9f));
}

class PushPullCalculation : public ::testing::TestWithParam<CalculateCase> {};

TEST_P(PushPullCalculation, ShowsResultsAndMessages) { runCalculateCase<CPushPullDlg>(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, PushPullCalculation,
    ::testing::Values(
        CalculateCase{"Defaults", {}, kDefaultInputs + kDefaultResults, {}},
        CalculateCase{"DutyJustAboveTheThresholdWarns",
                      {{kDuty, "0.8001"}},
                      {{kDuty, "0.8001"}, {kNs, "2"}, {kNp, "18"}},
                      {kDutyWarning}},
        CalculateCase{"DutyJustBelowTheThresholdDoesNot", {{kDuty, "0.80009"}}, {{kNp, "18"}}, {}},
        CalculateCase{"HighDutyIsComputedAsEntered",
                      {{kDuty, "0.9"}},
                      {{kNp, "20"},
                       {kNs, "2"},
                       {kWireP, "1.06471"},
                       {kWireS, "1.20109"},
                       {kIp, "3.51417"},
                       {kIs, "4.47214"},
                       {kL, "1.5"}},
                      {kDutyWarning}},
        CalculateCase{"ExactHalfRoundsUp",
                      {{kVmin, "250"}, {kVo, "5.625"}, {kDuty, "0.75"}},
                      {{kNp, "51"}, {kNs, "1"}},
                      {}},
        CalculateCase{"MaximumInputAndDiodeDropEnterNoFormula",
                      {{kVmax, "400"}, {kDiode, "1.2"}},
                      kDefaultResults,
                      {}},
        CalculateCase{"NegativeRatio", {{kVo, "0.2"}}, {{kNs, "-0.0322165"}, {kNp, "16"}}, {}},
        CalculateCase{"ZeroCoreAreaGivesInfiniteTurns",
                      {{kAe, "0"}},
                      {{kNs, "1.#INF"}, {kNp, "1.#INF"}, {kIp, "3.72734"}},
                      {}},
        CalculateCase{"TurnsBeyondTheIntegerRange",
                      {{kAe, "1e-20"}},
                      {{kNs, "1.8125e+022"}, {kNp, "1.59075e+023"}},
                      {}},
        CalculateCase{"ZeroCurrentGivesAnInfiniteChoke", {{kIo, "0"}}, {{kL, "1.#INF"}}, {}},
        CalculateCase{"DutyAboveOneWarnsAndLeavesTheSecondaryUndefined",
                      {{kDuty, "1.5"}},
                      {{kIs, "-1.#IND"}, {kWireS, "-1.#IND"}},
                      {kDutyWarning}},
        // A bad entry stops before the computation: no duty warning.
        CalculateCase{"BadEntryWithHighDuty",
                      {{kDuty, "0.9"}, {kVmin, ""}},
                      {{kNp, ""}, {kNs, ""}, {kIp, ""}, {kL, ""}},
                      {"请键入一个数。", kIncomplete}}),
    caseName);

TEST(PushPullDialogs, OpenWithDefaultsAndEmptyResults) {
    expectOpensWithDefaults<CPushPullDlg>("推挽变换器设计 PUSH PULL", kDefaultInputs, kResults,
                                          kVmin);
}

TEST(PushPullDialogs, ReportTheFirstBadEntryInExchangeOrder) {
    // Ae is last in exchange order, the half swing second.
    expectFirstBadEntryReported<CPushPullDlg>({{kAe, ""}, {kHalfSwing, "1,5"}}, kHalfSwing,
                                              kIncomplete, kResults);
}

TEST(PushPullDialogs, CalculateOnEnterAndCloseOnEscape) {
    expectEnterCalculatesAndEscapeCloses<CPushPullDlg>(kVo, kDefaultResults);
}

TEST(PushPullDialogs, WarnAboutTheDutyBeforeTheResultsAndGoOn) {
    MessageRecorder messages;
    CPushPullDlg dialog;
    runModal(dialog, [&](QWidget* w) {
        type(w, kDuty, "0.9");
        std::string npWhileWarning;
        messages.onShow([&](const platform::MessageRequest&) { npWhileWarning = text(w, kNp); });
        click(w, 3);
        EXPECT_EQ(npWhileWarning, "0");  // pre-filled, not yet computed
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_EQ(messages.messages()[0].caption, platform::programTitle());
        EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::None);
        EXPECT_EQ(text(w, kNp), "20");
        // The warning comes with every calculation while the duty stays high.
        click(w, 3);
        EXPECT_EQ(messages.messages().size(), 2u);
    });
}

TEST(PushPullDialogs, RecoverFromInfiniteResults) {
    expectRecoveryAfter<CPushPullDlg>({"ZeroCurrent", {{kIo, "0"}}, {{kL, "1.#INF"}}, {}},
                                      {{kIo, "20"}}, kDefaultResults);
}

TEST(PushPullDialogs, NameFieldsAfterTheirLabels) {
    expectAccessibleNames<CPushPullDlg>(
        {{kNp, "初级匝数NP(1/2)"}, {kL, "输出电感(uH)"}, {kAe, "磁芯面积AE(mm2)"}});
}

TEST(PushPullDialogs, DrawTheSchematicInsideItsFrame) {
    expectSchematicInFrame<CPushPullDlg>(1142, {399, 11}, {400, 19});
}

TEST(PushPullFromTheMenu, EveryOpeningStartsFromTheDefaults) {
    expectMenuOpensFresh(1002, "推挽变换器设计 PUSH PULL", kDefaultInputs,
                         {{kVmin, "100"}, {kDuty, "0.5"}});
}
