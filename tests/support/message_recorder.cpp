#include "tests/support/message_recorder.h"

#include <QApplication>
#include <QWidget>

namespace testsupport {

MessageRecorder::MessageRecorder() {
    previous_ = platform::setMessageHandler([this](const platform::MessageRequest& request) {
        QWidget* focus = QApplication::focusWidget();
        messages_.push_back({request.caption, request.text, request.icon,
                             focus ? focus->objectName().toStdString() : std::string()});
        if (onShow_) onShow_(request);
        return int(platform::kResultOk);
    });
}

MessageRecorder::~MessageRecorder() { platform::setMessageHandler(std::move(previous_)); }

std::vector<std::string> MessageRecorder::texts() const {
    std::vector<std::string> out;
    for (const RecordedMessage& m : messages_) out.push_back(m.text);
    return out;
}

}  // namespace testsupport
