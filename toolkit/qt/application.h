#pragma once

#include <memory>
#include <string>

#include "toolkit/application.h"

class QApplication;

// Sets up Qt for the toolkit's windows and installs the Qt backend: the
// widget style, the accessibility of the toolkit's own widgets, the
// application's name from its title, the decimal separator of the locale.
// The application object calls it; a test program that makes its own
// QApplication calls it once after that.
void setUpToolkit();

// The application object of a program on the desktop (see
// toolkit/application.h). The programs take no command line: Qt sees only
// the program's own path, so none of its options (-title, -geometry,
// -reverse, -style...) changes a window.
class QtApplication : public TApplication {
public:
    QtApplication(int& argc, char** argv);
    ~QtApplication() override;

    // Names the program's desktop entry (without ".desktop"), so that a
    // desktop ties the program's windows to its menu entry and icon.
    void setDesktopEntry(const std::string& id);

private:
    // What Qt is given as the command line; it must outlive Qt's application.
    int qtArgc_;
    char* qtArgv_[2];
    std::unique_ptr<QApplication> qt_;
};
