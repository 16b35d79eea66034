#include "toolkit/fonts.h"

#include <cstdlib>

#include <QFontDatabase>
#include <QStringList>

QFont displayFont(const std::string& family, int height)
{
    QFont font;
    // The sign is dropped: -11 gives 11 pixels.
    font.setPixelSize(std::abs(height));
    const QString name = QString::fromStdString(family);
    if (family == "MS Sans Serif" && !QFontDatabase::families().contains(name, Qt::CaseInsensitive)) {
        font.setFamily(classicDialogFontStandIn);
        font.setStretch(classicDialogFontStretch);
    } else {
        font.setFamily(name);
    }
    return font;
}
