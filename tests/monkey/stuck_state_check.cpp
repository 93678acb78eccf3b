#include "tests/monkey/stuck_state_check.h"

#include <gtest/gtest.h>

#include <QAbstractButton>

namespace monkey {
namespace {

// The state with only the named texts (selections and checks all kept).
FormState only(FormState state, const std::vector<std::string>& names) {
    std::map<std::string, std::string> kept;
    for (const std::string& name : names)
        if (auto it = state.texts.find(name); it != state.texts.end()) kept.insert(*it);
    state.texts = std::move(kept);
    return state;
}

}  // namespace

StuckStateCheck::StuckStateCheck(Opener open, std::vector<std::string> excludedButtons,
                                 AfterCommand afterCommand)
    : open_(std::move(open)),
      excluded_(std::move(excludedButtons)),
      afterCommand_(std::move(afterCommand)) {}

void StuckStateCheck::press(QWidget* w, const std::string& command) {
    if (auto* b = w->findChild<QAbstractButton*>(QString::fromStdString(command))) b->click();
}

bool StuckStateCheck::recordDefaults() {
    std::vector<std::string> commands;
    open_([&](QWidget* w) {
        fresh_ = capture(w);
        for (QAbstractButton* b : commandButtons(w, excluded_)) commands.push_back(nameOf(b));
    });
    for (const std::string& command : commands) {
        open_([&](QWidget* w) {
            messages_.clear();
            press(w, command);
            if (!w->isVisible()) return;  // the command ends the form
            Outcome outcome{capture(w), messages_.texts(), {}, typableNames(w)};
            for (const auto& [name, text] : fresh_.texts) {
                const std::string& after = outcome.state.texts[name];
                if (text.empty() && !after.empty()) outcome.filled.push_back(name);
                if (text != after) outcome.compared.push_back(name);
            }
            baseline_[command] = outcome;
        });
    }
    return !baseline_.empty();
}

void StuckStateCheck::checkShowsResultsOrMessage(QWidget* w, const std::string& command,
                                                 std::size_t before) {
    if (afterCommand_ && w->isVisible()) afterCommand_(w, command, before);
    const auto it = baseline_.find(command);
    if (it == baseline_.end() || it->second.filled.empty() || !w->isVisible()) return;
    if (messages_.messages().size() > before) return;
    const FormState now = capture(w);
    bool shown = false;
    for (const std::string& name : it->second.filled) shown |= !now.texts.at(name).empty();
    EXPECT_TRUE(shown) << "the press of " << command << " showed neither results nor a message";
}

void StuckStateCheck::checkDefaultsGiveDefaultResults(QWidget* w) {
    for (const auto& [command, expected] : baseline_) {
        restore(w, fresh_);
        messages_.clear();
        press(w, command);
        const FormState now = only(capture(w), expected.compared);
        const FormState wanted = only(expected.state, expected.compared);
        EXPECT_TRUE(now == wanted) << "after the defaults, " << command << " shows:\n"
                                   << differences(wanted, now);
        EXPECT_EQ(messages_.texts(), expected.messages) << "messages of " << command;
    }
}

void StuckStateCheck::runSession(std::uint64_t seed, int actions) {
    Monkey monkey(seed, excluded_);
    monkey.setDefaults(fresh_);
    int left = actions;
    while (left > 0 && !::testing::Test::HasFailure()) {
        open_([&](QWidget* w) {
            for (; left > 0 && w->isVisible(); --left) {
                const std::size_t before = messages_.messages().size();
                monkey.act(w, [&](const std::string& command) {
                    checkShowsResultsOrMessage(w, command, before);
                });
            }
            if (w->isVisible()) checkDefaultsGiveDefaultResults(w);
        });
    }
    if (::testing::Test::HasFailure()) {
        std::string log;
        for (const std::string& step : monkey.log()) log += "  " + step + "\n";
        ADD_FAILURE() << "seed " << seed << " failed; " << replayHint(seed, actions) << "\nsteps:\n"
                      << log;
    }
}

void StuckStateCheck::runSessions() {
    const Settings s = settings();
    for (int i = 0; i < s.sessions && !::testing::Test::HasFailure(); ++i)
        runSession(s.firstSeed + std::uint64_t(i), s.actions);
}

}  // namespace monkey
