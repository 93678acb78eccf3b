#pragma once
// The application object of a one-form program: it starts the toolkit,
// creates the forms, runs the message loop until the main form closes, and
// shows an exception that escapes an event handler or the start-up code in
// an error box captioned with the program title.

#include <exception>
#include <memory>
#include <vector>

#include "platform/vcl/controls.h"

class QApplication;
class QWidget;

namespace vcl {

class TApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // Style, fonts and the toolkit's own Chinese translations.
    void Initialize();
    // Creates a form; the first one created is the main form.
    template <class Form>
    void CreateForm(Form*& form) {
        form = new Form();
        adopt(form);
    }
    // Shows the main form and runs the message loop until it closes.
    void Run();

private:
    void adopt(QWidget* form);
    std::unique_ptr<QApplication> toolkit_;
    std::vector<std::unique_ptr<QWidget>> forms_;
};

// The running application, or null (tests build forms without one).
extern TApplication* Application;

// The standard exception display: error icon, the program title as caption,
// the message with a closing full stop.
void ShowException(const std::exception& error);

// Runs an event handler; an exception that escapes it is shown and the
// message loop goes on.
void DispatchEvent(const TNotifyEvent& handler);

}  // namespace vcl
