#pragma once
// Records every message box a program shows and answers it with OK, for as
// long as the recorder lives. Optionally runs a callback while the "box" is
// up, so a test can look at the window state at that moment.

#include <functional>
#include <string>
#include <vector>

#include "platform/common/message_box.h"

namespace testsupport {

struct RecordedMessage {
    std::string caption;
    std::string text;
    platform::MessageIcon icon;
    std::string focusObjectName;  // object name of the focused widget when shown
};

class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const std::vector<RecordedMessage>& messages() const { return messages_; }
    std::vector<std::string> texts() const;
    void clear() { messages_.clear(); }
    void onShow(std::function<void(const platform::MessageRequest&)> callback) {
        onShow_ = std::move(callback);
    }

private:
    std::vector<RecordedMessage> messages_;
    std::function<void(const platform::MessageRequest&)> onShow_;
    platform::MessageHandler previous_;
};

}  // namespace testsupport
