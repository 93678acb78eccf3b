// Random sessions on the two-output flyback program's form: "计算", "清除",
// "打印" (its print dialog is cancelled) and "退出", with the common checks.
#include <gtest/gtest.h>

#include "duoflux/form1.h"
#include "tests/monkey/one_form_opener.h"
#include "tests/monkey/stuck_state_check.h"

namespace {

TEST(DuofluxMonkey, RandomSessionsLeaveNoStuckState) {
    monkey::StuckStateCheck check(monkey::withForm<duoflux::Form1>, {});
    ASSERT_TRUE(check.recordDefaults());
    check.runSessions();
}

}  // namespace
