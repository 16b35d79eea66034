#include "toolkit/errorbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "toolkit/applicationtitle.h"

std::string withFullStop(std::string_view message)
{
    std::string text(message);
    // Compared as unsigned bytes: every byte of a multi-byte UTF-8 character
    // is above ".", just as the character itself is.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.')
        text += '.';
    return text;
}

void showErrorBox(std::string_view message)
{
    QPointer<QWidget> previous = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(applicationTitle()),
                    QString::fromUtf8(withFullStop(message)), QMessageBox::Ok, previous);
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
