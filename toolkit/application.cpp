#include "toolkit/application.h"

#include <QApplication>
#include <QStyleFactory>

#include "toolkit/applicationtitle.h"
#include "toolkit/form.h"

void setUpToolkit()
{
    // One style everywhere, so that the windows look and measure the same on
    // every desktop and on the virtual screens of the tests.
    if (QStyle* style = QStyleFactory::create("Fusion"))
        QApplication::setStyle(style);
    // The name appears nowhere in window captions (only a display name
    // would), but it names the program to the window manager and taskbar.
    QApplication::setApplicationName(QString::fromStdString(applicationTitle()));
}

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), qtArgc_(argc > 0 ? 1 : 0), qtArgv_{argc > 0 ? argv[0] : nullptr, nullptr},
      qt_(std::make_unique<QApplication>(qtArgc_, qtArgv_))
{
    setUpToolkit();
}

TApplication::~TApplication()
{
    // The windows go before the Qt application they live in.
    while (!components().empty())
        delete components().back();
}

namespace {

// Ends the event loop when the main window closes, whatever other windows
// are still open.
class QuitOnClose : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            QCoreApplication::quit();
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int TApplication::run()
{
    if (!mainForm_)
        return 0;
    QWidget* main = mainForm_->widget();
    QuitOnClose quitOnClose;
    main->installEventFilter(&quitOnClose);
    mainForm_->show();
    QApplication::exec();
    main->removeEventFilter(&quitOnClose);
    return 0;
}

void TApplication::setDesktopEntry(const std::string& id)
{
    QGuiApplication::setDesktopFileName(QString::fromStdString(id));
}
