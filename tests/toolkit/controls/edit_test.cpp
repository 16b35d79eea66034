// The single-line edit's tests: its model rules and its drive (tests/toolkit/CMakeLists.txt).
#include <gtest/gtest.h>

#ifndef TP_WINDOW_TESTS

#include <new>
#include <string>

#include "tests/toolkit/support/modelfixture.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/edit.h"
#include "toolkit/textbeginning.h"

namespace {

const char* const slowFieldWindow = "TTestForm Form9\n"
                                    "TEdit Edit1\n"
                                    "    enabled = false\n";

TEST_F(Model, ASlowFieldShowsTheBeginningWhileDisabledAndTheModelKeepsTheWhole)
{
    std::string values;
    for (int i = 0; i < 100000; ++i)
        values += std::to_string(i) + " ";
    const std::string beginning(textBeginning(values));
    ASSERT_LT(beginning.size(), values.size());

    fake->slowEdits = true;
    TComponent owner(nullptr);
    TTestForm form(&owner, slowFieldWindow);
    fake->slowEdits = false;
    auto& edit = form.component<TEdit>("Edit1");
    auto& peer = static_cast<FakeTextPeer<EditPeer>&>(edit.peer());
    edit.setText(values);
    EXPECT_EQ(edit.text(), values);
    EXPECT_EQ(peer.shown, beginning);
    edit.setEnabled(true);
    EXPECT_EQ(peer.shown, values) << "a field the user can edit gets the whole text";
    edit.setEnabled(false);
    EXPECT_EQ(peer.shown, beginning);

    TComponent quickOwner(nullptr);
    TTestForm quickForm(&quickOwner, slowFieldWindow);
    auto& quick = quickForm.component<TEdit>("Edit1");
    quick.setText(values);
    EXPECT_EQ(static_cast<FakeTextPeer<EditPeer>&>(quick.peer()).shown, values)
        << "a field that lays out long texts quickly gets the whole text";
}

TEST_F(Model, AFieldThatCannotTakeATextKeepsTheOneItHad)
{
    fake->slowEdits = true;
    TComponent owner(nullptr);
    TTestForm form(&owner, slowFieldWindow);
    fake->slowEdits = false;
    auto& edit = form.component<TEdit>("Edit1");
    auto& peer = static_cast<FakeSlowEdit&>(edit.peer());
    edit.setText("1 2 3");
    peer.refuses = true;
    EXPECT_THROW(edit.setText("4 5"), std::bad_alloc);
    EXPECT_EQ(edit.text(), "1 2 3") << "the model keeps the text the field still shows";
    EXPECT_EQ(peer.shown, "1 2 3");
}

} // namespace

#endif

#ifdef TP_WINDOW_TESTS

#include <string>

#include <QTest>

#include "tests/namedrows.h"
#include "tests/toolkit/support/windowtest.h"
#include "tests/toolkit/testform.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/qt/longtextedit.h"
#include "toolkit/qt/widgetof.h"

namespace {

struct LongTextCase : NamedRow {
    std::string text;
    bool beginningOnly;
};

class LongText : public ::testing::TestWithParam<LongTextCase> {};

TEST_P(LongText, AnyLengthReadsBackWholeAndQtHoldsOnlyTheBeginning)
{
    const LongTextCase& c = GetParam();
    LongTextEdit edit;
    edit.setFullText(c.text);
    EXPECT_TRUE(edit.fullText() == c.text) << c.text.size();
    EXPECT_EQ(edit.showsBeginningOnly(), c.beginningOnly);
    const std::string shown = edit.text().toStdString();
    EXPECT_EQ(c.text.compare(0, shown.size(), shown), 0) << "a clean beginning";
    EXPECT_EQ(edit.cursorPosition(), c.beginningOnly ? 0 : int(edit.text().size()));
}


const std::string atTheLimit(LongTextEdit::wholeTextLimit, '7');

INSTANTIATE_TEST_SUITE_P(Lengths, LongText, ::testing::Values(
    LongTextCase{"empty", "", false},
    LongTextCase{"short", "1 2 3", false},
    LongTextCase{"at the limit", atTheLimit, false},
    LongTextCase{"one past the limit", atTheLimit + "8", true},
    // A two-byte character straddling the cut after 1024 bytes.
    LongTextCase{"character straddling the cut", std::string(1023, '1') + "ü" + std::string(5000, '2'), true},
    LongTextCase{"hundred thousand bytes", std::string(100000, '9'), true}),
    RowName());

TEST(LongTextInAWindow, TheUserGetsTheWholeTextToEditOnceInTheField)
{
    TComponent owner(nullptr);
    TTestForm form(&owner, "TTestForm Form9\n    width = 300\n    height = 100\n"
                           "TEdit Long\n    width = 200\n"
                           "TButton Other\n    top = 40\n");
    ASSERT_TRUE(showAndActivate(widgetOf(form)));
    auto& edit = form.component<TEdit>("Long");
    const std::string text(50000, '5');
    edit.setText(text);
    QTest::mouseClick(widgetOf(edit), Qt::LeftButton);
    EXPECT_TRUE(widgetOf(edit)->hasFocus());
    EXPECT_FALSE(static_cast<LongTextEdit*>(widgetOf(edit))->showsBeginningOnly());
    QTest::keyClick(widgetOf(edit), Qt::Key_End);
    QTest::keyClicks(widgetOf(edit), " 6");
    const std::string got = edit.text();
    EXPECT_TRUE(got == text + " 6") << got.size() << " bytes, \" 6\" at " << got.find(" 6");
}

} // namespace

#endif
