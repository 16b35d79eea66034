#include "toolkit/qt/fonts.h"

#include <cstdlib>

#include <QFontDatabase>
#include <QStringList>

#include "toolkit/fonts.h"

QFont displayFont(const std::string& family, int height)
{
    QFont font;
    font.setPixelSize(std::abs(height));
    const QString name = QString::fromStdString(family);
    if (family == classicDialogFont && !QFontDatabase::families().contains(name, Qt::CaseInsensitive)) {
        font.setFamily(classicDialogFontStandIn);
        font.setStretch(classicDialogFontStretch);
    } else {
        font.setFamily(name);
    }
    return font;
}
