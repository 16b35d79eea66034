#pragma once

#include "core/component.h"

class TForm;

// The application object of a program. A backend derives from it (the Qt
// backend's QtApplication, toolkit/qt/application.h), sets its platform up
// and installs itself; the program then reads:
//
//     int main(int argc, char** argv)
//     {
//         QtApplication application(argc, argv);
//         application.createForm<TForm1>();
//         return application.run();
//     }
//
// It owns the windows it creates; the first one is the main window. run()
// shows the main window and runs the event loop until the main window is
// closed, then answers the exit code 0. The application sets no title of its
// own: the error box's caption comes from the executable's file name.
class TApplication : public TComponent {
public:
    template <typename Form>
    Form& createForm()
    {
        auto* form = new Form(this);
        if (!mainForm_)
            mainForm_ = form;
        return *form;
    }

    int run();

protected:
    TApplication();
    // Releases the windows; a backend calls it before it takes its platform
    // down, since the windows live in it.
    void releaseForms();

private:
    TForm* mainForm_ = nullptr;
};
