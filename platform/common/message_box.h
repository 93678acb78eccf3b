#pragma once
// Every message box of the suite goes through showMessage(), so that a test
// can record what a program says and answer it without a person.

#include <functional>
#include <string>

class QWidget;

namespace platform {

enum class MessageIcon { None, Exclamation, Error, Information, Question };

// Button codes a box may answer with (the ones the programs use).
enum MessageResult : int { kResultOk = 1, kResultCancel = 2 };

struct MessageRequest {
    QWidget* owner = nullptr;  // window the box belongs to; null: the active one
    std::string caption;       // UTF-8
    std::string text;          // UTF-8
    MessageIcon icon = MessageIcon::None;
};

using MessageHandler = std::function<int(const MessageRequest&)>;

// Shows a modal box with an OK button and returns the button pressed.
int showMessage(const MessageRequest& request);

// Replaces the function that shows boxes (null restores the real one);
// returns the previous handler.
MessageHandler setMessageHandler(MessageHandler handler);

}  // namespace platform
