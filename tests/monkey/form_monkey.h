#pragma once
// Seeded random sessions on a form or dialog, found generically from its
// widgets (object names are the control names or IDs): random texts into its
// fields, random presses of its buttons, random combo choices, Enter and Esc.
// Also what a stuck-state check needs: the form's state, captured and put
// back the way a user would.

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace monkey {

// Every named field, label, combo box and check state of a form.
struct FormState {
    std::map<std::string, std::string> texts;  // edit fields, combo edit texts, labels
    std::map<std::string, int> selections;     // combo boxes
    std::map<std::string, bool> checks;        // check boxes and radio buttons
    bool operator==(const FormState&) const = default;
};

FormState capture(QWidget* form);
void PrintTo(const FormState& state, std::ostream* out);  // for test failure messages
// "name: expected → found" lines for every difference.
std::string differences(const FormState& expected, const FormState& found);

// Chooses a combo box item as a user does (the list's activation).
void choose(QComboBox* combo, int index);
// Puts the form back into `state`: selections first (a choice may fill
// fields), then check states, then every editable text.
void restore(QWidget* form, const FormState& state);

// The names of the fields a user can type into now.
std::vector<std::string> typableNames(QWidget* form);

// The enabled push buttons of a form, in creation order, except `excluded` names.
std::vector<QAbstractButton*> commandButtons(QWidget* form,
                                             const std::vector<std::string>& excluded = {});
std::string nameOf(const QWidget* widget);

// Texts a user might type or paste: numbers in every notation, blanks, the
// displayed forms of infinities, very long strings, full-width digits, empty
// texts and random bytes read as UTF-8.
class TextSource {
public:
    explicit TextSource(std::mt19937_64& random) : random_(random) {}
    std::string next();

private:
    std::mt19937_64& random_;
};

// One random session. `onCommand` runs after every button press with the
// button's name; `excluded` buttons are never pressed.
class Monkey {
public:
    Monkey(std::uint64_t seed, std::vector<std::string> excludedButtons = {});
    // Does one random action on the form and returns what it did.
    std::string act(QWidget* form, const std::function<void(const std::string&)>& onCommand);
    const std::vector<std::string>& log() const { return log_; }
    // Fresh texts of the fields: a quarter of the typing puts one back, so
    // that calculations get through often enough.
    void setDefaults(const FormState& defaults) { defaults_ = defaults; }

private:
    std::mt19937_64 random_;
    FormState defaults_;
    TextSource texts_;
    std::vector<std::string> excluded_;
    std::vector<std::string> log_;
};

// While it lives, rejects every modal window other than `keep` (a print
// dialog, say) so a session can never hang on it, and counts them.
class StrayModalCloser {
public:
    explicit StrayModalCloser(std::function<bool(QWidget*)> keep);
    ~StrayModalCloser();
    StrayModalCloser(const StrayModalCloser&) = delete;
    StrayModalCloser& operator=(const StrayModalCloser&) = delete;
    const std::vector<std::string>& closed() const { return closed_; }

private:
    struct Impl;
    Impl* impl_;
    std::vector<std::string> closed_;
};

// The session settings, from the environment so that a failure replays:
// MONKEY_SEED (first seed, default 1), MONKEY_SESSIONS (default 20) and
// MONKEY_ACTIONS (per session, default 60).
struct Settings {
    std::uint64_t firstSeed;
    int sessions;
    int actions;
};
Settings settings();
// The line a failing session prints to be replayed alone.
std::string replayHint(std::uint64_t seed, int actions);

}  // namespace monkey
