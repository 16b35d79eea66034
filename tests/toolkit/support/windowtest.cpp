#include "tests/toolkit/support/windowtest.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "toolkit/control.h"
#include "toolkit/qt/application.h"
#include "toolkit/qt/widgetof.h"

std::vector<SeenBox> runAndCloseBoxes(const std::function<void()>& action,
                                      const std::function<void()>& whileOpen)
{
    std::vector<SeenBox> seen;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        SeenBox s;
        s.caption = box->windowTitle().toStdString();
        s.text = box->text().toStdString();
        s.textFormat = box->textFormat();
        s.icon = box->icon();
        s.modality = box->windowModality();
        s.buttonCount = int(box->buttons().size());
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        s.okButton = ok != nullptr;
        s.frame = box->frameGeometry();
        if (ok)
            s.okBounds = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        s.workArea = box->screen()->availableGeometry();
        seen.push_back(s);
        if (whileOpen)
            whileOpen();
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            box->reject();
    });
    watch.start();
    action();
    watch.stop();
    return seen;
}

std::optional<SeenBox> runExpectingOneBox(const std::function<void()>& action)
{
    std::vector<SeenBox> seen = runAndCloseBoxes(action);
    // No box and several boxes both give an empty result, so a caller cannot tell them apart.
    if (seen.size() != 1)
        return std::nullopt;
    return seen.front();
}

bool showAndActivate(QWidget* window)
{
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

void click(TControl* control)
{
    QTest::mouseClick(widgetOf(*control), Qt::LeftButton);
}

void typeInto(TControl* edit, const std::string& text)
{
    QWidget* field = widgetOf(*edit);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Delete);
    // QTest knows the ASCII keys alone; any other character comes as a
    // keyboard layout sends it: the key of its capital (Qt's codes for the
    // Latin-1 letters), or no known key, with the character as the text.
    for (const char32_t c : QString::fromStdString(text).toUcs4()) {
        // For example, ü is U+00FC and its capital U+00DC, which is within 0xff and serves as the
        // key code. The euro sign, U+20AC, lies beyond and goes out as an unknown key with its
        // text.
        if (c < 0x80) {
            QTest::keyClick(field, char(c));
            continue;
        }
        const QString typed = QString::fromUcs4(&c, 1);
        const char32_t capital = typed.toUpper().toUcs4().value(0);
        const Qt::Key key = capital <= 0xff ? Qt::Key(capital) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Press, field, key, typed, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, field, key, typed, Qt::NoModifier);
    }
}

int runWindowTests(int argc, char** argv)
{
    // Qt picks its platform when the QApplication is constructed, so the variable must be set
    // before that. A value already in the environment wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpToolkit();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
