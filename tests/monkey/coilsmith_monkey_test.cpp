// Random sessions on the one-form flyback program's form. Besides the common
// checks: a failing step ends silently (no message box ever), and every
// result box holds a number its later steps can read, or nothing.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "coilsmith/unit1.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/float_text.h"
#include "tests/coilsmith/decimal_separator_guard.h"
#include "tests/monkey/one_form_opener.h"
#include "tests/monkey/stuck_state_check.h"

namespace {

void resultBoxesHoldNumbers(QWidget* form, const std::string& command, std::size_t) {
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly() || box->text().isEmpty()) continue;
        try {
            vcl::StrToFloat(box->text().toStdString());
        } catch (const vcl::EConvertError&) {
            ADD_FAILURE() << "after " << command << ", result " << monkey::nameOf(box) << " shows "
                          << box->text().toStdString();
        }
    }
}

TEST(CoilsmithMonkey, RandomSessionsLeaveNoStuckState) {
    DecimalSeparatorGuard separator(".");
    monkey::StuckStateCheck check(monkey::withForm<TForm1>, {}, resultBoxesHoldNumbers);
    ASSERT_TRUE(check.recordDefaults());
    check.runSessions();
    EXPECT_EQ(check.messages().texts(), std::vector<std::string>{});
}

}  // namespace
