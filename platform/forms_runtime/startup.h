#pragma once
// The forms runtime's start routine: creates the application, the start-up
// form, shows it and runs the message loop until the form is closed.

#include <functional>
#include <memory>
#include <string>

class QWidget;

namespace forms {

// What the program's version record carries.
struct ProgramInfo {
    std::string title;  // caption of the runtime's error box (the window keeps its own)
    std::string product;
    std::string version;  // file version, "1.00"
    std::string company;
};

using FormFactory = std::function<std::unique_ptr<QWidget>()>;

int run(int argc, char** argv, const ProgramInfo& info, const FormFactory& createStartupForm);

}  // namespace forms
