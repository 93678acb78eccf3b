// Random sessions in every calculator the topology menu opens: random texts,
// presses, choices, Enter and Esc. Nothing may crash or hang, every command
// that reads the fields shows results or a message, and afterwards the
// defaults, entered again, give the results a fresh dialog gives.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QElapsedTimer>
#include <memory>

#include "platform/dialog/afx.h"
#include "shell/calculator_table.h"
#include "tests/monkey/form_monkey.h"
#include "tests/support/dialog_driver.h"
#include "tests/support/message_recorder.h"

namespace {

// OK and Cancel end the dialog; every other push button is a command.
const std::vector<std::string> kClosingButtons{"1", "2"};

// What a command shows when pressed in a dialog in a given state.
struct Outcome {
    monkey::FormState state;
    std::vector<std::string> messages;
    std::vector<std::string> filled;  // fields that the press filled in a fresh dialog
};

class CalculatorMonkey : public ::testing::TestWithParam<std::size_t> {
protected:
    const CalculatorEntry& entry() const { return calculatorTable()[GetParam()]; }

    // Opens a fresh calculator and runs `body` while it is up.
    void withDialog(const std::function<void(QWidget*)>& body) {
        std::unique_ptr<CDialog> dialog = entry().create();
        monkey::StrayModalCloser closer(
            [&](QWidget* w) { return CDialog::FromWidget(w) == dialog.get(); });
        testsupport::runModal(*dialog, body);
        EXPECT_TRUE(closer.closed().empty())
            << "a window besides the message boxes: " << closer.closed().front();
    }

    // The fresh dialog's state, and what each command shows in a fresh dialog.
    void recordDefaults() {
        std::vector<std::string> commands;
        withDialog([&](QWidget* w) {
            fresh_ = monkey::capture(w);
            for (QAbstractButton* b : monkey::commandButtons(w, kClosingButtons))
                commands.push_back(monkey::nameOf(b));
        });
        for (const std::string& command : commands) {
            withDialog([&](QWidget* w) {
                messages_.clear();
                w->findChild<QAbstractButton*>(QString::fromStdString(command))->click();
                if (!w->isVisible()) return;  // the command ends the dialog
                Outcome outcome{monkey::capture(w), messages_.texts(), {}};
                for (const auto& [name, text] : fresh_.texts)
                    if (text.empty() && !outcome.state.texts[name].empty())
                        outcome.filled.push_back(name);
                baseline_[command] = outcome;
            });
        }
    }

    // Every press that read the fields shows a message or fills some result.
    void checkShowsResultsOrMessage(QWidget* w, const std::string& command,
                                    std::size_t messagesBefore) {
        const auto it = baseline_.find(command);
        if (it == baseline_.end() || it->second.filled.empty() || !w->isVisible()) return;
        if (messages_.messages().size() > messagesBefore) return;
        const monkey::FormState now = monkey::capture(w);
        bool shown = false;
        for (const std::string& name : it->second.filled) shown |= !now.texts.at(name).empty();
        EXPECT_TRUE(shown) << "press of " << command << " showed neither results nor a message";
    }

    // The defaults entered again give, for every command, what a fresh dialog gives.
    void checkDefaultsGiveDefaultResults(QWidget* w) {
        for (const auto& [command, expected] : baseline_) {
            monkey::restore(w, fresh_);
            messages_.clear();
            w->findChild<QAbstractButton*>(QString::fromStdString(command))->click();
            const monkey::FormState now = monkey::capture(w);
            EXPECT_EQ(now, expected.state) << "after the defaults, " << command << " shows:\n"
                                           << monkey::differences(expected.state, now);
            EXPECT_EQ(messages_.texts(), expected.messages) << "messages of " << command;
        }
    }

    void runSession(std::uint64_t seed, int actions) {
        monkey::Monkey monkey(seed, kClosingButtons);
        monkey.setDefaults(fresh_);
        int left = actions;
        while (left > 0 && !HasFailure()) {
            withDialog([&](QWidget* w) {
                for (; left > 0 && w->isVisible(); --left) {
                    const std::size_t before = messages_.messages().size();
                    monkey.act(w, [&](const std::string& command) {
                        checkShowsResultsOrMessage(w, command, before);
                    });
                }
                if (w->isVisible()) checkDefaultsGiveDefaultResults(w);
            });
        }
        if (HasFailure()) {
            std::string log;
            for (const std::string& step : monkey.log()) log += "  " + step + "\n";
            ADD_FAILURE() << "seed " << seed << " failed; " << monkey::replayHint(seed, actions)
                          << "\nsteps:\n"
                          << log;
        }
    }

    testsupport::MessageRecorder messages_;
    monkey::FormState fresh_;
    std::map<std::string, Outcome> baseline_;
};

TEST_P(CalculatorMonkey, RandomSessionsLeaveNoStuckState) {
    recordDefaults();
    ASSERT_FALSE(baseline_.empty()) << "no command found in calculator " << entry().buttonId;
    const monkey::Settings s = monkey::settings();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < s.sessions && !HasFailure(); ++i)
        runSession(s.firstSeed + std::uint64_t(i), s.actions);
    RecordProperty("milliseconds", int(clock.elapsed()));
}

std::vector<std::size_t> calculatorIndices() {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < calculatorTable().size(); ++i) out.push_back(i);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CalculatorMonkey,
                         ::testing::ValuesIn(calculatorIndices()),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                             return "button" +
                                    std::to_string(calculatorTable()[info.param].buttonId);
                         });

}  // namespace
