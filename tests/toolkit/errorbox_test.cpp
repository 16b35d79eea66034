#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/errors.h"
#include "tests/toolkit/support/windowtest.h"
#include "tests/toolkit/testform.h"
#include "toolkit/applicationtitle.h"
#include "toolkit/controls/button.h"
#include "toolkit/errorbox.h"
#include "toolkit/qt/widgetof.h"

namespace {

TEST(ErrorBox, IsModalWithTheStopIconOneOkButtonAndTheTitleAsCaption)
{
    TComponent owner(nullptr);
    int otherClicks = 0;
    TTestForm form(&owner, "TTestForm Form9\n    width = 300\n    height = 200\n"
                           "TButton Button1\n    OnClick = Button1Click\n",
                   {{"Button1Click", [] { throw Error("Kaputt"); }}});
    TTestForm other(&owner, "TTestForm Form8\n    left = 400\n    width = 200\n    height = 100\n"
                            "TButton Other\n    OnClick = OtherClick\n",
                    {{"OtherClick", [&] { ++otherClicks; }}});
    ASSERT_TRUE(showAndActivate(widgetOf(other)));
    // Activated last, so that this window is the active one when the box opens and the one to
    // become active again afterwards.
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    // Its geometry is relative to the window, so the centre can serve directly as a click position
    // in that window.
    QWidget* otherButton = widgetOf(other.component<TButton>("Other"));
    auto seen = runAndCloseBoxes(
        [&] { QTest::mouseClick(widgetOf(form.component<TButton>("Button1")), Qt::LeftButton); },
        [&] {
            // Through the window system, as a real click comes.
            QTest::mouseClick(widgetOf(other)->windowHandle(), Qt::LeftButton, {},
                              otherButton->geometry().center());
        });
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, applicationTitle());
    // The literal pins the value itself; the comparison above would also pass if box and function
    // shared a wrong title.
    EXPECT_EQ(seen[0].caption, "toolkit_tests");
    EXPECT_EQ(seen[0].text, "Kaputt.");
    EXPECT_EQ(seen[0].icon, QMessageBox::Critical);
    EXPECT_EQ(seen[0].modality, Qt::ApplicationModal);
    EXPECT_EQ(seen[0].buttonCount, 1);
    EXPECT_TRUE(seen[0].okButton);
    EXPECT_EQ(otherClicks, 0) << "the other window took a click while the box was open";
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == widgetOf(form); }));
    // Repeats the blocked click at the same position, which shows that the zero above came from
    // the open box and not from a click that missed the button.
    QTest::mouseClick(widgetOf(other)->windowHandle(), Qt::LeftButton, {},
                      otherButton->geometry().center());
    EXPECT_EQ(otherClicks, 1) << "the same click works once the box is closed";
    EXPECT_EQ(widgetOf(form)->windowTitle(), "") << "no title added to a window's caption";
}

// A message naming a token of 1000 digits: the box shows the model's
// wrapped text and stays on the screen, OK button and all.
TEST(ErrorBox, ForAThousandDigitTokenStaysOnTheScreen)
{
    TComponent owner(nullptr);
    const std::string message = "'" + std::string(1000, '9') + "' ist kein gültiger Integerwert";
    TTestForm form(&owner, "TTestForm Form9\n    width = 300\n    height = 200\n"
                           "TButton Button1\n    OnClick = Button1Click\n",
                   {{"Button1Click", [&] { throw Error(message); }}});
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    const std::optional<SeenBox> box = runExpectingOneBox(
        [&] { QTest::mouseClick(widgetOf(form.component<TButton>("Button1")), Qt::LeftButton); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, errorBoxText(message + "."));
    EXPECT_TRUE(box->workArea.contains(box->frame)) << box->frame.width() << "x" << box->frame.height();
    EXPECT_TRUE(box->frame.contains(box->okBounds));
}

} // namespace
