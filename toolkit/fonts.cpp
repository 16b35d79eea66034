#include "toolkit/fonts.h"

#include <QFontDatabase>
#include <QStringList>

const char* classicDialogFontStandIn()
{
    return "Liberation Sans";
}

std::string displayFontFamily(const std::string& family)
{
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(QString::fromStdString(family), Qt::CaseInsensitive))
        return family;
    if (family == "MS Sans Serif")
        return classicDialogFontStandIn();
    return family;
}
