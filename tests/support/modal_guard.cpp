#include "tests/support/modal_guard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

namespace testsupport {

struct ModalGuard::Impl {
    QTimer timer;
    QElapsedTimer clock;
};

ModalGuard::ModalGuard(QString title, std::function<void(QWidget*)> action, int timeoutMs)
    : impl_(new Impl) {
    impl_->clock.start();
    impl_->timer.setInterval(10);
    QObject::connect(&impl_->timer, &QTimer::timeout, [this, title, action, timeoutMs] {
        if (fired_) return;
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && (title.isEmpty() || modal->windowTitle() == title)) {
            fired_ = true;
            impl_->timer.stop();
            action(modal);
            return;
        }
        if (impl_->clock.elapsed() > timeoutMs) {
            impl_->timer.stop();
            ADD_FAILURE() << "expected modal window '" << title.toStdString() << "' did not appear";
            closeAllModals();
        }
    });
    impl_->timer.start();
}

ModalGuard::~ModalGuard() { delete impl_; }

void closeAllModals() {
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        QApplication::processEvents();
        if (QApplication::activeModalWidget() == modal) break;
    }
}

}  // namespace testsupport
