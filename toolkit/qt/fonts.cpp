/*
 * Turns the model's font request into a Qt font.
 */
#include "toolkit/qt/fonts.h"

#include <cstdlib>

#include <QFontDatabase>
#include <QStringList>


QFont displayFont(const WindowFont& wanted)
{
    QFont font;
    // Qt needs a positive pixel size, so a height of -11 gives 11.
    font.setPixelSize(std::abs(wanted.height));
    const QString name = QString::fromStdString(wanted.family);
    // Family names are compared without regard to case.
    if (wanted.classic && !QFontDatabase::families().contains(name, Qt::CaseInsensitive)) {
        font.setFamily(classicDialogFontStandIn);
        font.setStretch(classicDialogFontStretch);
    } else {
        font.setFamily(name);
    }
    return font;
}
