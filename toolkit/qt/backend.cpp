#include "toolkit/qt/backend.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QString>

#include "toolkit/qt/widgetpeer.h"

// Each kind's create method stands in its peer's file (buttonpeer.cpp...).

void QtBackend::showErrorBox(const std::string& caption, const std::string& message)
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(caption),
                    QString::fromStdString(message), QMessageBox::Ok, previous);
    // The message may quote what the user typed: it is shown as it stands,
    // never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    if (previous) {
        previous->activateWindow();
        previous->raise();
    }
}

std::string QtBackend::lowerCase(const std::string& text) const
{
    return QString::fromStdString(text).toLower().toStdString();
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

void QtBackend::run(FormPeer& mainWindow)
{
    QWidget* main = dynamic_cast<WidgetHolder&>(mainWindow).widget();
    QuitOnClose quitOnClose;
    main->installEventFilter(&quitOnClose);
    mainWindow.show();
    QApplication::exec();
    main->removeEventFilter(&quitOnClose);
}

std::string QtBackend::executablePath() const
{
    return QCoreApplication::instance() ? QCoreApplication::applicationFilePath().toStdString()
                                        : std::string();
}
