#include "tests/monkey/form_monkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace monkey {
namespace {

bool isField(const QLineEdit* edit) {
    return !edit->objectName().isEmpty() && !qobject_cast<QComboBox*>(edit->parentWidget());
}

template <class T>
std::vector<T*> named(QWidget* form) {
    std::vector<T*> out;
    for (T* w : form->findChildren<T*>())
        if (!w->objectName().isEmpty()) out.push_back(w);
    return out;
}

std::vector<QLineEdit*> fields(QWidget* form) {
    std::vector<QLineEdit*> out;
    for (QLineEdit* e : form->findChildren<QLineEdit*>())
        if (isField(e)) out.push_back(e);
    return out;
}

// Replaces the text as a user who selects all and types (or pastes) does.
void typeInto(QLineEdit* edit, const std::string& text) {
    edit->setFocus();
    edit->selectAll();
    edit->del();
    edit->insert(QString::fromStdString(text));
}

// The edit fields a user can type into: editable line edits and combo boxes.
std::vector<std::pair<std::string, QLineEdit*>> typable(QWidget* form) {
    std::vector<std::pair<std::string, QLineEdit*>> out;
    for (QLineEdit* e : fields(form))
        if (e->isEnabled() && !e->isReadOnly()) out.emplace_back(nameOf(e), e);
    for (QComboBox* c : named<QComboBox>(form))
        if (c->isEnabled() && c->isEditable() && c->lineEdit())
            out.emplace_back(nameOf(c), c->lineEdit());
    return out;
}

template <class T>
const T& pick(std::mt19937_64& random, const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

int envInt(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

}  // namespace

std::string nameOf(const QWidget* widget) { return widget->objectName().toStdString(); }

FormState capture(QWidget* form) {
    FormState s;
    for (QLineEdit* e : fields(form)) s.texts[nameOf(e)] = e->text().toStdString();
    for (QComboBox* c : named<QComboBox>(form)) {
        s.texts[nameOf(c)] = c->currentText().toStdString();
        s.selections[nameOf(c)] = c->currentIndex();
    }
    for (QLabel* l : named<QLabel>(form)) s.texts[nameOf(l)] = l->text().toStdString();
    for (QAbstractButton* b : named<QAbstractButton>(form))
        if (b->isCheckable()) s.checks[nameOf(b)] = b->isChecked();
    return s;
}

std::string differences(const FormState& expected, const FormState& found) {
    std::ostringstream out;
    for (const auto& [name, text] : expected.texts) {
        const auto it = found.texts.find(name);
        const std::string got = it == found.texts.end() ? "<missing>" : it->second;
        if (got != text) out << "  " << name << ": \"" << text << "\" -> \"" << got << "\"\n";
    }
    for (const auto& [name, index] : expected.selections) {
        const auto it = found.selections.find(name);
        if (it == found.selections.end() || it->second != index)
            out << "  " << name << ": item " << index << " -> "
                << (it == found.selections.end() ? -2 : it->second) << "\n";
    }
    for (const auto& [name, checked] : expected.checks) {
        const auto it = found.checks.find(name);
        if (it == found.checks.end() || it->second != checked)
            out << "  " << name << ": checked " << checked << " -> " << !checked << "\n";
    }
    return out.str();
}

void choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

namespace {

void typeTexts(QWidget* form, const FormState& state) {
    for (const auto& [name, edit] : typable(form)) {
        const auto it = state.texts.find(name);
        if (it != state.texts.end() && edit->text().toStdString() != it->second)
            typeInto(edit, it->second);
    }
}

}  // namespace

void restore(QWidget* form, const FormState& state) {
    // A field may be editable only under some choice of a combo box: pass
    // through every item of each, typing the texts back under each.
    for (QComboBox* c : named<QComboBox>(form)) {
        if (!c->isEnabled()) continue;
        for (int i = 0; i < c->count(); ++i) {
            choose(c, i);
            typeTexts(form, state);
        }
    }
    for (QComboBox* c : named<QComboBox>(form)) {
        const auto it = state.selections.find(nameOf(c));
        if (it != state.selections.end() && it->second >= 0 && c->isEnabled())
            choose(c, it->second);
    }
    for (QAbstractButton* b : named<QAbstractButton>(form)) {
        const auto it = state.checks.find(nameOf(b));
        if (it != state.checks.end() && b->isChecked() != it->second && b->isEnabled()) b->click();
    }
    typeTexts(form, state);
}

void PrintTo(const FormState& state, std::ostream* out) {
    *out << state.texts.size() << " texts, " << state.selections.size() << " selections";
}

std::vector<std::string> typableNames(QWidget* form) {
    std::vector<std::string> out;
    for (const auto& field : typable(form)) out.push_back(field.first);
    return out;
}

std::vector<QAbstractButton*> commandButtons(QWidget* form,
                                             const std::vector<std::string>& excluded) {
    std::vector<QAbstractButton*> out;
    for (QPushButton* b : named<QPushButton>(form)) {
        if (std::find(excluded.begin(), excluded.end(), nameOf(b)) != excluded.end()) continue;
        if (b->isEnabled() && !b->isCheckable()) out.push_back(b);
    }
    return out;
}

std::string TextSource::next() {
    std::mt19937_64& r = random_;
    auto number = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(r); };
    auto digits = [&](int count) {
        std::string s;
        for (int i = 0; i < count; ++i) s += char('0' + number(0, 9));
        return s;
    };
    switch (number(0, 13)) {
        case 0:
            return digits(number(1, 4));
        case 1:
            return digits(number(1, 3)) + "." + digits(number(1, 7));
        case 2:
            return digits(1) + "." + digits(number(0, 5)) + "e" + std::to_string(number(-45, 45));
        case 3:
            return pick(r, std::vector<std::string>{" ", "\t", "  "}) + digits(2) + " ";
        case 4:
            return pick(r, std::vector<std::string>{"1.#INF", "-1.#INF", "-1.#IND", "inf", "nan",
                                                    "-0", ".0", "0", "0.0", "+0", "-"});
        case 5:
            return std::string(std::size_t(number(32, 300)), char('0' + number(0, 9)));
        case 6:
            return "1" + std::string(std::size_t(number(30, 45)), '0');
        case 7:
            return pick(r, std::vector<std::string>{"１２", "３．５", "１ｅ３", "－５", "０"});
        case 8:
            return "";
        case 9: {
            std::string bytes;
            for (int i = number(1, 24); i > 0; --i) bytes += char(number(1, 255));
            return QString::fromUtf8(bytes.data(), qsizetype(bytes.size())).toStdString();
        }
        case 10:
            return pick(
                r, std::vector<std::string>{"12abc", "1,5", "0x10", "1e", "1e+", "--3", "abc"});
        case 11:
            return pick(r, std::vector<std::string>{"1e-40", "3.5e38", "1e39", "1e-400", "1e400",
                                                    "1.79769313486232E308", "4.9E-324"});
        case 12:
            return "-" + digits(number(1, 3));
        default:
            return std::string(std::size_t(number(2000, 5000)), 'x');
    }
}

Monkey::Monkey(std::uint64_t seed, std::vector<std::string> excludedButtons)
    : random_(seed), texts_(random_), excluded_(std::move(excludedButtons)) {}

std::string Monkey::act(QWidget* form, const std::function<void(const std::string&)>& onCommand) {
    std::string did;
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    const auto edits = typable(form);
    const auto buttons = commandButtons(form, excluded_);
    std::vector<QComboBox*> combos;
    for (QComboBox* c : named<QComboBox>(form))
        if (c->isEnabled() && c->count() > 0) combos.push_back(c);

    if (roll < 55 && !edits.empty()) {
        const auto& [name, edit] = pick(random_, edits);
        const auto fresh = defaults_.texts.find(name);
        const bool putBack = fresh != defaults_.texts.end() &&
                             std::uniform_int_distribution<int>(0, 3)(random_) == 0;
        const std::string text = putBack ? fresh->second : texts_.next();
        did =
            "type into " + name + ": \"" + text.substr(0, 40) + (text.size() > 40 ? "...\"" : "\"");
        typeInto(edit, text);
    } else if (roll < 80 && !buttons.empty()) {
        QAbstractButton* button = pick(random_, buttons);
        did = "press " + nameOf(button);
        button->click();
        onCommand(did.substr(6));
    } else if (roll < 90 && !combos.empty()) {
        QComboBox* combo = pick(random_, combos);
        const int index = std::uniform_int_distribution<int>(0, combo->count() - 1)(random_);
        did = "choose item " + std::to_string(index) + " of " + nameOf(combo);
        choose(combo, index);
    } else if (roll < 97) {
        QWidget* target = form->focusWidget() ? form->focusWidget() : form;
        did = "Enter in " + nameOf(target);
        QTest::keyClick(target, Qt::Key_Return);
    } else {
        QWidget* target = form->focusWidget() ? form->focusWidget() : form;
        did = "Esc in " + nameOf(target);
        QTest::keyClick(target, Qt::Key_Escape);
    }
    log_.push_back(did);
    return did;
}

struct StrayModalCloser::Impl {
    QTimer timer;
};

StrayModalCloser::StrayModalCloser(std::function<bool(QWidget*)> keep) : impl_(new Impl) {
    impl_->timer.setInterval(10);
    QObject::connect(&impl_->timer, &QTimer::timeout, [this, keep] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || keep(modal)) return;
        closed_.push_back(modal->windowTitle().toStdString());
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
    });
    impl_->timer.start();
}

StrayModalCloser::~StrayModalCloser() { delete impl_; }

Settings settings() {
    return {std::uint64_t(envInt("MONKEY_SEED", 1)), envInt("MONKEY_SESSIONS", 20),
            envInt("MONKEY_ACTIONS", 60)};
}

std::string replayHint(std::uint64_t seed, int actions) {
    return "replay: MONKEY_SEED=" + std::to_string(seed) +
           " MONKEY_SESSIONS=1 MONKEY_ACTIONS=" + std::to_string(actions);
}

}  // namespace monkey
