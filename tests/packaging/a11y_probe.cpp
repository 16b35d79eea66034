// A tiny window built from plain Qt widgets, with one control of every kind
// that the two programs use. The accessibility check reads it first: when the
// probe reads right and a program does not, the fault lies in the program's
// window and not in the accessibility bus, the virtual screen or the check.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Probe"));
    window.setGeometry(100, 100, 320, 220);

    auto* inputLabel = new QLabel(QStringLiteral("Eingabefeld"), &window);
    inputLabel->setGeometry(8, 8, 80, 20);
    auto* input = new QLineEdit(&window);
    input->setGeometry(96, 8, 200, 20);
    inputLabel->setBuddy(input);

    auto* countLabel = new QLabel(QStringLiteral("Anzahl"), &window);
    countLabel->setGeometry(8, 36, 80, 20);
    auto* count = new QLineEdit(QStringLiteral("0"), &window);
    count->setGeometry(96, 36, 200, 20);
    count->setEnabled(false);
    countLabel->setBuddy(count);

    auto* add = new QPushButton(QStringLiteral("add"), &window);
    add->setGeometry(8, 64, 80, 24);
    auto* unique = new QCheckBox(QStringLiteral("Eindeutig"), &window);
    unique->setGeometry(96, 64, 100, 24);
    auto* rows = new QListWidget(&window);
    rows->setGeometry(8, 96, 288, 112);

    // "add" appends the typed text as a row, shows the number of rows and
    // empties the input, so a keyboard session has something to read back.
    QObject::connect(add, &QPushButton::clicked, [=] {
        rows->addItem(input->text());
        count->setText(QString::number(rows->count()));
        input->clear();
    });

    window.show();
    return QApplication::exec();
}
