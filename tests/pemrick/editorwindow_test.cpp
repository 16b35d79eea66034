/*
 * Drives the form with mouse clicks and key presses and compares what its fields then show. Input
 * goes into Edit1, a button or the check box acts on the set held by SuperPosition1, and Edit2 and
 * Edit3 show its contents and count. Tables supply the ordinary steps and the unreadable inputs;
 * the remaining tests cover the start state, the size limit, keyboard use, accessibility and
 * layout. Some tests also go to SuperPosition1 directly, to tell the set itself from what is
 * displayed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "pemrick/superq.h"
#include "tests/pemrick/editorsteps.h"
#include "tests/namedrows.h"
#include "tests/superposition/support.h"
#include "tests/toolkit/support/captionfit.h"
#include "tests/toolkit/support/windowtest.h"
#include "toolkit/qt/fonts.h"
#include "toolkit/qt/widgetof.h"

namespace {

// The editor's window as the program shows it, driven by mouse and keyboard.
class EditorWindow : public ShownWindowTest<TForm1> {
protected:
    // Input goes through the widget, and the readers below take the displayed text rather than the
    // set, so a display that was not refreshed fails a test.
    void type(const std::string& text) { typeInto(form->Edit1, text); }
    std::string count() const { return form->Edit3->text(); }
    std::string contents() const { return form->Edit2->text(); }
    bool checked() const { return form->CheckBox1->checked(); }
};

TEST_F(EditorWindow, StartsWithSixValuesNotUniqueAndTheFocusInTheInput)
{
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(contents(), "1 2 3 4 5 6");
    EXPECT_FALSE(checked());
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(*form->Edit1));
    EXPECT_EQ(widgetOf(*form)->windowTitle(), "Form1");
    EXPECT_FALSE(form->Edit2->enabled());
    EXPECT_FALSE(form->Edit3->enabled());
    EXPECT_EQ(widgetOf(*form)->pos(), QPoint(370, 172));
    // The offscreen platform reports a frame of 2 px around the window, thinner
    // than the classic one: the window has exactly its outer size.
    EXPECT_EQ(widgetOf(*form)->frameGeometry().size(), QSize(489, 226));
}

TEST_F(EditorWindow, EveryButtonAndTheCheckBoxShowTheSetAfterwards)
{
    const std::vector<EditorStep> steps = readEditorSteps(TP_EDITOR_STEPS);
    ASSERT_FALSE(steps.empty()) << TP_EDITOR_STEPS;
    int row = 0;
    // The form is not reset between rows: each row starts from the set the previous one left, so
    // the order of the table matters and one wrong step can make later rows fail.
    for (const EditorStep& s : steps) {
        SCOPED_TRACE("step " + std::to_string(row) + ", " + s.action + ", typed [" + s.input.value_or("") + "]");
        if (s.input)
            type(*s.input);
        const std::string space = "Space ";
        // "Space Button1" sends the space key to Button1, the name being what follows the six
        // characters of the prefix; an action without the prefix is a mouse click on the control
        // it names.
        if (s.action.rfind(space, 0) == 0)
            QTest::keyClick(widgetOf(form->component<TControl>(s.action.substr(space.size()))), Qt::Key_Space);
        else
            click(&form->component<TControl>(s.action));
        EXPECT_EQ(count(), s.count);
        EXPECT_EQ(contents(), s.contents);
        EXPECT_EQ(checked(), s.unique);
        // The check box and the component's own flag have to agree, not just the picture on the
        // screen.
        EXPECT_EQ(form->SuperPosition1->eindeutig(), s.unique);
        EXPECT_EQ(form->Edit1->text(), "");
        ++row;
    }
}

// Each row of the table becomes a test of its own with a new fixture, so a set changed by one bad
// input cannot reach the next.
class EditorWindowBadToken : public EditorWindow, public ::testing::WithParamInterface<BadToken> {};

TEST_P(EditorWindowBadToken, ShowsTheErrorBoxAndLeavesTheFieldsAsTheyWere)
{
    const BadToken& c = GetParam();
    // Button2 empties the set and Button1 adds the typed values, which gives the known starting
    // set 1 to 6.
    click(form->Button2);
    type("1 2 3 4 5 6");
    click(form->Button1);
    type(c.input);
    auto box = runExpectingOneBox([&] { click(&form->component<TControl>(c.button)); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, c.message);
    // As plain text, a character such as < in the message is shown literally and not read as
    // markup.
    EXPECT_EQ(box->textFormat, Qt::PlainText);
    EXPECT_EQ(box->caption, "pemrick_tests");
    EXPECT_EQ(box->icon, QMessageBox::Critical);
    EXPECT_EQ(box->modality, Qt::ApplicationModal);
    EXPECT_EQ(box->buttonCount, 1);
    // After the error the fields still show the old state and the rejected input stays for
    // correction, even where the set itself has already changed.
    EXPECT_EQ(count(), "6");
    EXPECT_EQ(contents(), "1 2 3 4 5 6");
    EXPECT_EQ(form->Edit1->text(), c.input);
    // The window becomes active again through events after the box has closed, so this waits
    // before the next click.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == widgetOf(*form); }));
    // Button3 writes the current set into the fields, which reveals what the failed action really
    // left behind.
    click(form->Button3);
    EXPECT_EQ(contents(), c.sortedAfterwards);
}

INSTANTIATE_TEST_SUITE_P(Input, EditorWindowBadToken, ::testing::ValuesIn(readBadTokens(TP_BAD_TOKENS)),
                         [](const ::testing::TestParamInfo<BadToken>& info) { return rowName(info.param.name); });

TEST_F(EditorWindow, UncheckingNeverBringsRemovedValuesBack)
{
    // Adding 1 1 2 to 1 2 3 4 5 6 leaves three 1s and two 2s. The first click on the check box
    // drops the repeats, and the second must not restore them.
    type("1 1 2");
    click(form->Button1);
    click(form->CheckBox1);
    click(form->CheckBox1);
    EXPECT_EQ(contents(), "1 2 3 4 5 6");
    EXPECT_FALSE(checked());
}

TEST_F(EditorWindow, APlusBeyondTheSizeLimitShowsAnErrorAndChangesNothing)
{
    // Declared outside the block, so that the box can be examined after the lowered limit's scope
    // has ended.
    std::optional<SeenBox> box;
    {
        const LoweredLimit limit(20);
        type("1 2 3 4");
        box = runExpectingOneBox([&] { click(form->Button4); });
    }
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text, tooMany + ".");
    EXPECT_EQ(form->SuperPosition1->valuesAsString(), "1 2 3 4 5 6");
    EXPECT_EQ(contents(), "1 2 3 4 5 6");
}

TEST_F(EditorWindow, WorksFromTheKeyboardAlone)
{
    // Keys go to whichever widget has the focus at that moment, so a wrong tab order sends them to
    // the wrong control and shows up in the checks.
    auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
    auto focused = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    QTest::keyClicks(QApplication::focusWidget(), "7");
    key(Qt::Key_Tab);
    EXPECT_EQ(focused(), "Button1");
    key(Qt::Key_Return);
    EXPECT_EQ(contents(), "1 2 3 4 5 6 7");
    // Five tabs from Button1 lead once round the window to Edit1; the disabled Edit2 and Edit3 are
    // passed over.
    std::vector<std::string> walk;
    for (int i = 0; i < 5; ++i) {
        key(Qt::Key_Tab);
        walk.push_back(focused());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Button3", "Button2", "Button4", "CheckBox1", "Edit1"}));
    // Going backwards from Edit1 reaches CheckBox1, then Button4, then Button2, where the Enter
    // key empties the set.
    key(Qt::Key_Backtab);
    key(Qt::Key_Space);
    EXPECT_TRUE(checked());
    key(Qt::Key_Backtab);
    key(Qt::Key_Space); // "plus" with the emptied input changes nothing
    EXPECT_EQ(contents(), "1 2 3 4 5 6 7");
    key(Qt::Key_Backtab);
    key(Qt::Key_Enter);
    EXPECT_EQ(count(), "0");
}

TEST_F(EditorWindow, EachFieldIsNamedByItsLabelAndReadsWhole)
{
    struct Case {
        // The fields are declared in TForm1Design, so &TForm1::Edit3 has this type and can still
        // be applied to the form.
        TEdit* TForm1Design::*field;
        QString name;
    };
    for (const Case& c : std::vector<Case>{{&TForm1::Edit3, "Anzahl"},
                                          {&TForm1::Edit2, "Inhalt"},
                                          {&TForm1::Edit1, "Eingabefeld"}}) {
        SCOPED_TRACE(c.name.toStdString());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widgetOf(*(form->*c.field)));
        EXPECT_TRUE(a);
        if (!a)
            continue;
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
        EXPECT_EQ(a->role(), QAccessible::EditableText);
    }
    // A set whose text is far beyond a line edit's usual 32,767 characters.
    std::string many;
    // 20000 numbers of six digits with 19999 spaces between them make 139999 characters; the last
    // number is 119999.
    for (int i = 0; i < 20000; ++i)
        many += (i ? " " : "") + std::to_string(100000 + i);
    form->SuperPosition1->setValuesAsString(many);
    click(form->Button3);
    EXPECT_EQ(contents(), many);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widgetOf(*form->Edit2));
    EXPECT_EQ(a->text(QAccessible::Value).toStdString(), many);
    ASSERT_TRUE(a->textInterface());
    EXPECT_EQ(a->textInterface()->characterCount(), int(many.size()));
    EXPECT_EQ(a->textInterface()->text(int(many.size()) - 6, int(many.size())), "119999");
    EXPECT_EQ(count(), "20000");
}

TEST_F(EditorWindow, EveryCaptionFitsItsControl)
{
    const QFont font = widgetOf(*form)->font();
    // The font is checked first, because the widths measured below mean something only for this
    // family, size and stretch.
    EXPECT_EQ(QFontInfo(font).family(), classicDialogFontStandIn);
    EXPECT_EQ(QFontInfo(font).pixelSize(), 11);
    EXPECT_EQ(font.stretch(), classicDialogFontStretch);
    const auto fits = measureCaptions(*form);
    // Four buttons, the check box and three labels carry captions; the exact count also keeps the
    // loop from passing with nothing measured.
    EXPECT_EQ(fits.size(), 8u);
    for (const CaptionFit& f : fits)
        EXPECT_TRUE(f.fits()) << f.control << " \"" << f.caption << "\" needs " << f.needed
                              << " px, has " << f.available;
    EXPECT_EQ(overlappingControls(*form), std::vector<std::string>{});
    // The labels take their stated place and size; one grows only where the
    // stand-in font needs more room for its caption than the original did.
    struct Stated {
        TLabel* TForm1Design::*label;
        QRect rect;
    };
    for (const Stated& s : std::vector<Stated>{{&TForm1::Label1, {40, 32, 32, 13}},
                                              {&TForm1::Label2, {48, 64, 26, 13}},
                                              {&TForm1::Label3, {32, 104, 56, 13}}}) {
        SCOPED_TRACE((form->*s.label)->caption());
        TLabel* label = form->*s.label;
        EXPECT_EQ(widgetOf(*label)->geometry(), labelGeometry(*label, s.rect));
        // Limits the growth to one pixel: Label1, stated as 32 wide, may be 33 but not 34.
        EXPECT_LE(label->width() - s.rect.width(), 1);
    }
}

} // namespace
