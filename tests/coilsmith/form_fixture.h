#pragma once
// A fresh quick-design form on the offscreen platform, driven like a user
// would: type into boxes found by name, click buttons, read texts back.
// Message boxes are recorded and answered; the decimal separator is pinned.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "coilsmith/unit1.h"
#include "tests/coilsmith/decimal_separator_guard.h"
#include "tests/support/message_recorder.h"

class QLineEdit;

class CoilsmithForm : public ::testing::Test {
protected:
    CoilsmithForm();
    ~CoilsmithForm() override;

    QLineEdit* box(const std::string& name) const;
    std::string text(const std::string& name) const;
    void type(const std::string& name, const std::string& text);  // replaces the text
    void click(const std::string& buttonName);

    DecimalSeparatorGuard separator_{"."};
    testsupport::MessageRecorder messages_;
    std::unique_ptr<TForm1> form_;
};
