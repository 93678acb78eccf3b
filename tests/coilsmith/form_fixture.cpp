#include "tests/coilsmith/form_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/support/modal_guard.h"

CoilsmithForm::CoilsmithForm() : form_(std::make_unique<TForm1>()) {
    form_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
}

CoilsmithForm::~CoilsmithForm() { testsupport::closeAllModals(); }

QLineEdit* CoilsmithForm::box(const std::string& name) const {
    auto* edit = form_->findChild<QLineEdit*>(QString::fromStdString(name));
    EXPECT_NE(edit, nullptr) << "no edit box " << name;
    return edit;
}

std::string CoilsmithForm::text(const std::string& name) const {
    QLineEdit* edit = box(name);
    return edit ? edit->text().toStdString() : std::string("<missing>");
}

void CoilsmithForm::type(const std::string& name, const std::string& text) {
    QLineEdit* edit = box(name);
    if (!edit) return;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, QString::fromStdString(text));
    EXPECT_EQ(edit->text().toStdString(), text);
}

void CoilsmithForm::click(const std::string& buttonName) {
    auto* button = form_->findChild<QPushButton*>(QString::fromStdString(buttonName));
    ASSERT_NE(button, nullptr) << "no button " << buttonName;
    QTest::mouseClick(button, Qt::LeftButton);
}
