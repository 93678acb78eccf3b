#pragma once
// The monkey test of one form or dialog: what each command shows in a fresh
// form, then seeded random sessions after which the defaults, entered again,
// must give what a fresh form gives (no state gets stuck); every press that
// reads the fields must show results or a message.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/monkey/form_monkey.h"
#include "tests/support/message_recorder.h"

namespace monkey {

class StuckStateCheck {
public:
    // Opens a fresh form, runs the body while it is up, closes it.
    using Opener = std::function<void(const std::function<void(QWidget*)>& body)>;
    // A program's own check after a press (command name, messages before it).
    using AfterCommand = std::function<void(QWidget*, const std::string&, std::size_t)>;

    StuckStateCheck(Opener open, std::vector<std::string> excludedButtons,
                    AfterCommand afterCommand = {});

    // Records the fresh state and each command's outcome; false when the form
    // has no command.
    bool recordDefaults();
    // Runs the sessions of settings(); stops at the first failing one.
    void runSessions();
    testsupport::MessageRecorder& messages() { return messages_; }

private:
    struct Outcome {
        FormState state;
        std::vector<std::string> messages;
        std::vector<std::string> filled;  // fields the press filled in a fresh form
        // What the defaults must bring back: the fields a user types into and
        // those the press changed in a fresh form (a read-only result that
        // only another command writes may keep that command's last result).
        std::vector<std::string> compared;
    };
    void runSession(std::uint64_t seed, int actions);
    void checkShowsResultsOrMessage(QWidget* w, const std::string& command, std::size_t before);
    void checkDefaultsGiveDefaultResults(QWidget* w);
    void press(QWidget* w, const std::string& command);

    Opener open_;
    std::vector<std::string> excluded_;
    AfterCommand afterCommand_;
    testsupport::MessageRecorder messages_;
    FormState fresh_;
    std::map<std::string, Outcome> baseline_;
};

}  // namespace monkey
