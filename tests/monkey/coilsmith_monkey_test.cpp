// Random sessions on the one-form flyback program's form. Besides the common
// checks: a failing step ends silently, so the only message box is the math
// library's "sqrt: DOMAIN error"; every result box holds a number its later
// steps can read, nothing, or "NAN" once that box has been shown.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <algorithm>

#include "coilsmith/unit1.h"
#include "platform/vcl/exceptions.h"
#include "platform/vcl/float_text.h"
#include "tests/coilsmith/decimal_separator_guard.h"
#include "tests/monkey/one_form_opener.h"
#include "tests/monkey/stuck_state_check.h"

namespace {

const char* const kDomainError = "sqrt: DOMAIN error";

void resultBoxesHoldNumbers(QWidget* form, const std::string& command,
                            const std::vector<std::string>& messagesSoFar) {
    const bool domainError =
        std::find(messagesSoFar.begin(), messagesSoFar.end(), kDomainError) != messagesSoFar.end();
    for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
        const std::string text = box->text().toStdString();
        if (!box->isReadOnly() || text.empty() || (text == "NAN" && domainError)) continue;
        try {
            vcl::StrToFloat(text);
        } catch (const vcl::EConvertError&) {
            ADD_FAILURE() << "after " << command << ", result " << monkey::nameOf(box) << " shows "
                          << text;
        }
    }
}

TEST(CoilsmithMonkey, RandomSessionsLeaveNoStuckState) {
    DecimalSeparatorGuard separator(".");
    monkey::StuckStateCheck* self = nullptr;
    monkey::StuckStateCheck check(
        monkey::withForm<TForm1>, {}, [&](QWidget* form, const std::string& command, std::size_t) {
            resultBoxesHoldNumbers(form, command, self->messages().texts());
        });
    self = &check;
    ASSERT_TRUE(check.recordDefaults());
    check.runSessions();
    for (const std::string& text : check.messages().texts()) EXPECT_EQ(text, kDomainError);
}

}  // namespace
