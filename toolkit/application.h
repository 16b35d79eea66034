#pragma once

#include <memory>
#include <string>

#include "core/component.h"

class QApplication;
class TForm;

// Sets up Qt for the toolkit's windows: the widget style, the stand-in for
// the classic dialog font, the application's name from its title. The
// application object calls it; a test program that makes its own
// QApplication calls it once after that.
void setUpToolkit();

// The application object of a program:
//
//     int main(int argc, char** argv)
//     {
//         TApplication application(argc, argv);
//         application.createForm<TForm1>();
//         return application.run();
//     }
//
// The programs take no command line: Qt sees only the program's own path, so
// none of its options (-title, -geometry, -reverse, -style...) changes a
// window.
//
// It owns the windows it creates; the first one is the main window. run()
// shows the main window and runs the event loop until the main window is
// closed, then answers the exit code 0. The application sets no title of its
// own: the error box's caption comes from the executable's file name.
class TApplication : public TComponent {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    template <typename Form>
    Form& createForm()
    {
        auto* form = new Form(this);
        if (!mainForm_)
            mainForm_ = form;
        return *form;
    }

    TForm* mainForm() const noexcept { return mainForm_; }
    int run();

    // Names the program's desktop entry (without ".desktop"), so that a
    // desktop ties the program's windows to its menu entry and icon.
    void setDesktopEntry(const std::string& id);

private:
    // What Qt is given as the command line; it must outlive Qt's application.
    int qtArgc_;
    char* qtArgv_[2];
    std::unique_ptr<QApplication> qt_;
    TForm* mainForm_ = nullptr;
};
