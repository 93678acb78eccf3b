#pragma once
// Runs an action once a modal window is up, and fails the test (closing every
// modal window) if the expected one does not appear or another one lingers,
// so a GUI test can never hang on a dialog nobody answers.

#include <QString>
#include <functional>

class QWidget;

namespace testsupport {

// Polls every 10 ms; when the active modal widget's window title matches
// `title` (or any modal, when `title` is empty), calls `action` with it once.
// After `timeoutMs` without a match, records a test failure and rejects every
// modal window it finds.
class ModalGuard {
public:
    ModalGuard(QString title, std::function<void(QWidget*)> action, int timeoutMs = 5000);
    ~ModalGuard();
    ModalGuard(const ModalGuard&) = delete;
    ModalGuard& operator=(const ModalGuard&) = delete;
    bool fired() const { return fired_; }

private:
    struct Impl;
    Impl* impl_;
    bool fired_ = false;
};

// Closes every modal window that is open (a test's last resort).
void closeAllModals();

}  // namespace testsupport
