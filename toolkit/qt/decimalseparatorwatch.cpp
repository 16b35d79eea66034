#include "toolkit/qt/decimalseparatorwatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>
#include <QObject>

#include "toolkit/decimalseparator.h"

namespace {

// Reads the locale again when the application announces a change. Qt sends
// the announcement to the application object and to every widget; only the
// one to the application object counts.
class LocaleChangeWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance())
            setDecimalSeparator(QLocale(numericLocaleName()).decimalPoint().toStdString());
        return false;
    }
};

} // namespace

QString numericLocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return QStringLiteral("C");
}

void watchDecimalSeparator()
{
    QCoreApplication* application = QCoreApplication::instance();
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    static QCoreApplication* watched = nullptr;
    if (watched != application) {
        watched = application;
        application->installEventFilter(new LocaleChangeWatch(application));
    }
}
