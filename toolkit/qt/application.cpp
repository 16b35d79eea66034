#include "toolkit/qt/application.h"

#include <QApplication>
#include <QStyleFactory>

#include "toolkit/applicationtitle.h"
#include "toolkit/qt/backend.h"
#include "toolkit/qt/decimalseparatorwatch.h"
#include "toolkit/qt/longtextaccessible.h"

void setUpToolkit()
{
    static QtBackend qtBackend;
    installBackend(&qtBackend);
    // One style everywhere, so that the windows look and measure the same on
    // every desktop and on the virtual screens of the tests.
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    installLongTextAccessibility();
    // The name appears nowhere in window captions (only a display name
    // would), but it names the program to the window manager and taskbar.
    QApplication::setApplicationName(QString::fromStdString(applicationTitle()));
    watchDecimalSeparator();
}

QtApplication::QtApplication(int& argc, char** argv)
    : qtArgc_(argc > 0 ? 1 : 0), qtArgv_{argc > 0 ? argv[0] : nullptr, nullptr},
      qt_(std::make_unique<QApplication>(qtArgc_, qtArgv_))
{
    setUpToolkit();
}

QtApplication::~QtApplication()
{
    // The windows go before the Qt application they live in.
    releaseForms();
}

void QtApplication::setDesktopEntry(const std::string& id)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}
