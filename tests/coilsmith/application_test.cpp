// Exceptions that escape an event handler are shown, and the program goes on.
#include "platform/vcl/application.h"

#include <gtest/gtest.h>

#include <QTest>
#include <stdexcept>

#include "platform/common/app_setup.h"
#include "tests/support/message_recorder.h"

TEST(DispatchEvent, ShowsAnEscapedExceptionAsAnErrorBox) {
    testsupport::MessageRecorder messages;
    vcl::DispatchEvent([] { throw std::runtime_error("Out of memory"); });
    ASSERT_EQ(messages.messages().size(), 1u);
    EXPECT_EQ(messages.messages()[0].text, "Out of memory.");
    EXPECT_EQ(messages.messages()[0].caption, platform::programTitle());
    EXPECT_EQ(messages.messages()[0].icon, platform::MessageIcon::Error);
}

TEST(DispatchEvent, ShowsAnUnknownExceptionWithAnEmptyMessage) {
    testsupport::MessageRecorder messages;
    vcl::DispatchEvent([] { throw 42; });
    EXPECT_EQ(messages.texts(), std::vector<std::string>{""});
}

TEST(DispatchEvent, ButtonClickRunsTheHandlerUnderTheGuard) {
    testsupport::MessageRecorder messages;
    vcl::TButton button(nullptr, "b", {0, 0, 40, 20}, "x", {"MS Sans Serif", 11});
    int clicks = 0;
    button.OnClick = [&] {
        ++clicks;
        throw std::runtime_error("failed.");
    };
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"failed."});
}
