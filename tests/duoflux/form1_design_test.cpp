// The complete design through the real form: defaults, a second press, typed
// diameters, the core table's limits and the air gap that truncates to 0.
#include <array>

#include "duoflux/field_names.h"
#include "tests/duoflux/form1_fixture.h"

namespace duoflux::test {
namespace {

using Texts = std::map<std::string, std::string>;

// Every result of the default design, as the form shows it.
const Texts kDefaultDesign{
    {"txtd00", "0.39"}, {"txtL", "38"},      {"txtEF", "20"},     {"txtlg", "0.039"},
    {"txtτ", "8.9"},    {"txtN1", "17"},     {"txtd1", "0.39"},   {"txtNpp", "3"},
    {"txtR1", "0.029"}, {"txtG1", "2.11"},   {"txtN21", "3"},     {"txtd21", "0.39"},
    {"txtNaa", "9"},    {"txtR21", "0.006"}, {"txtG21", "1.12"},  {"txtN22", "7"},
    {"txtd22", "0.39"}, {"txtNbb", "3"},     {"txtR22", "0.015"}, {"txtG22", "0.87"},
};

class Form1DesignTest : public Form1Test {
protected:
    void expectFields(const Texts& expected) {
        for (const auto& [name, text] : expected) EXPECT_EQ(textOf(name), text) << name;
    }
    void expectNoMessage() { EXPECT_TRUE(messages.messages().empty()); }
};

TEST_F(Form1DesignTest, DefaultsGiveTheWorkedDesign) {
    for (const char* name : field::kResults) EXPECT_EQ(textOf(name), "") << name;
    click("Command1");
    expectNoMessage();
    expectFields(kDefaultDesign);
}

TEST_F(Form1DesignTest, SecondPressKeepsTheInsulationAllowanceOfTheChosenWire) {
    click("Command1");
    click("Command1");
    expectNoMessage();
    expectFields(kDefaultDesign);
}

TEST_F(Form1DesignTest, TypedDiameterHasNoAllowance) {
    click("Command1");
    type("txtd00", "0.390");  // another text for the same wire: typed by the user
    click("Command1");
    expectFields({{"txtG1", "2.06"},
                  {"txtG21", "1.09"},
                  {"txtG22", "0.85"},
                  {"txtR1", "0.029"},
                  {"txtd1", "0.390"},
                  {"txtNpp", "3"}});
}

TEST_F(Form1DesignTest, ZeroDiameterChoosesAgainFromTheNewFrequency) {
    click("Command1");
    typeAll({{"txtf", "50"}, {"txtd00", "0"}});
    click("Command1");
    // dskin = 0.59, t = 0.044, D = 0.634: the 0.55 mm wire.
    expectNoMessage();
    expectFields({{"txtd00", "0.55"}, {"txtd1", "0.55"}, {"txtEF", "25"}});
}

TEST_F(Form1DesignTest, BlanksAroundATypedDiameterAreKeptInTheDiameterColumn) {
    type("txtd00", " 0.3 ");
    click("Command1");
    expectNoMessage();
    expectFields(
        {{"txtd00", " 0.3 "}, {"txtd1", " 0.3 "}, {"txtd21", " 0.3 "}, {"txtd22", " 0.3 "}});
}

TEST_F(Form1DesignTest, UnusedVoltageFieldsChangeNothing) {
    typeAll({{"txtV11", "abc"}, {"txtV13", ""}});
    click("Command1");
    expectNoMessage();
    expectFields(kDefaultDesign);
}

TEST_F(Form1DesignTest, NumbersWithBlanksAreAccepted) {
    typeAll({{"txtU12", " 24"}, {"txtf", "100 "}, {"cboμ", " 2500 "}});
    click("Command1");
    expectNoMessage();
    expectFields(kDefaultDesign);
}

TEST_F(Form1DesignTest, GapBelowOneThousandthTruncatesToZeroTurns) {
    type("cboμ", "116.1");  // le / μ leaves a bracket of about 0.0005
    click("Command1");
    expectNoMessage();
    expectFields({{"txtlg", "0"},
                  {"txtN1", "0"},
                  {"txtN21", "0"},
                  {"txtN22", "0"},
                  {"txtR1", "0.005"},
                  {"txtG1", "0"}});
}

TEST_F(Form1DesignTest, DeadTimeThatLeavesAResidueOfKIsNoDivisionByZero) {
    // (1 - 0.7) - 0.3 is 5.55e-17, not 0: the secondaries get 0 turns.
    typeAll({{"txtDm", "0.7"}, {"txtDw", "0.3"}});
    click("Command1");
    expectNoMessage();
    expectFields({{"txtN21", "0"}, {"txtN22", "0"}});
}

// The regulation α scales the required Kg (0.0021099 at the defaults).
struct CoreCase {
    const char* alpha;
    const char* size;
    friend void PrintTo(const CoreCase& c, std::ostream* os) { *os << "alpha " << c.alpha; }
};
class CoreSelectionTest : public Form1DesignTest, public ::testing::WithParamInterface<CoreCase> {};

TEST_P(CoreSelectionTest, RegulationMovesTheDesignToALargerCore) {
    type("txtα", GetParam().alpha);
    click("Command1");
    expectNoMessage();
    EXPECT_EQ(textOf("txtEF"), GetParam().size);
    EXPECT_NE(textOf("txtG22"), "");
}

INSTANTIATE_TEST_SUITE_P(Alpha, CoreSelectionTest,
                         ::testing::Values(CoreCase{"0.06", "10"}, CoreCase{"0.4", "15"},
                                           CoreCase{"2.39", "20"}, CoreCase{"2.4", "25"},
                                           // Kg comes out exactly 0.00506, the bound of EFD-20
                                           CoreCase{"2.3982003035197783", "25"},
                                           CoreCase{"14.44", "30"}));

class NoCoreTest : public Form1DesignTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoCoreTest, KgFromTheLargestBoundOnStopsWithAMessage) {
    click("Command1");
    type("txtα", GetParam());
    click("Command1");
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].caption, "Duoflux");
    EXPECT_EQ(messages.messages()[0].text, "所需磁心超出 EFD-30，请选用更大的磁心！");
    EXPECT_EQ(textOf("txtL"), "38");
    EXPECT_EQ(textOf("txtd00"), "0.39");
    for (const char* name : field::kResults)
        if (std::string(name) != "txtL") {
            EXPECT_EQ(textOf(name), "") << name;
        }
    EXPECT_TRUE(form->isVisible());
}

// The second makes Kg exactly 0.03047, the bound of EFD-30.
INSTANTIATE_TEST_SUITE_P(Alpha, NoCoreTest, ::testing::Values("14.45", "14.44133661032562", "1e6"));

TEST_F(Form1DesignTest, ClearEmptiesResultsAndKeepsInputs) {
    type("txtU21", "6");
    click("Command1");
    click("Command2");
    for (const char* name : field::kResults) EXPECT_EQ(textOf(name), "") << name;
    EXPECT_EQ(textOf("txtU21"), "6");
    EXPECT_EQ(textOf("txtd00"), "0.39");
    EXPECT_EQ(textOf("cboμ"), "2500");
}

TEST_F(Form1DesignTest, TextTypedIntoAResultIsOverwritten) {
    type("txtL", "999");
    type("txtNpp", "abc");
    click("Command1");
    expectNoMessage();
    expectFields(kDefaultDesign);
}

}  // namespace
}  // namespace duoflux::test
