#pragma once
// Opens a one-form program's form on the offscreen platform for a monkey
// session: shown and exposed, closed and destroyed after the body, with any
// modal window it opens besides message boxes (a print dialog) rejected.

#include <gtest/gtest.h>

#include <QTest>
#include <functional>
#include <memory>

#include "tests/monkey/form_monkey.h"

namespace monkey {

template <class Form>
void withForm(const std::function<void(QWidget*)>& body) {
    StrayModalCloser closer([](QWidget*) { return false; });
    auto form = std::make_unique<Form>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    body(form.get());
}

}  // namespace monkey
