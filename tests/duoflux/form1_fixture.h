#pragma once
// A Form1 on the offscreen platform, driven by object names: type into a
// field, press a button, read texts back; every message box is recorded.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <map>
#include <memory>
#include <string>

#include "duoflux/form1.h"
#include "tests/support/message_recorder.h"

namespace duoflux::test {

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<Form1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    QWidget* widget(const std::string& name) const {
        QWidget* w = form->findChild<QWidget*>(QString::fromStdString(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Replaces a field's text the way a user does: select all, type.
    void type(const std::string& name, const std::string& text) {
        QWidget* w = widget(name);
        QLineEdit* edit = qobject_cast<QLineEdit*>(w);
        if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
        ASSERT_NE(edit, nullptr) << name;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, QString::fromStdString(text));
        ASSERT_EQ(textOf(name), text) << name;
    }

    void typeAll(const std::map<std::string, std::string>& texts) {
        for (const auto& [name, text] : texts) type(name, text);
    }

    void click(const std::string& button) {
        auto* push = qobject_cast<QPushButton*>(widget(button));
        ASSERT_NE(push, nullptr) << button;
        QTest::mouseClick(push, Qt::LeftButton);
    }

    std::string textOf(const std::string& name) const {
        QWidget* w = widget(name);
        if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->currentText().toStdString();
        return form->text(name);
    }

    testsupport::MessageRecorder messages;
    std::unique_ptr<Form1> form;
};

}  // namespace duoflux::test
