/*
 * Operates the dice window by mouse and keyboard and compares what it shows with throws computed
 * by a plain loop. Window and loop draw from one shared generator, so a test computes its
 * expectation first, sets the seed again and then clicks; otherwise the two would see different
 * sequences. Further tests cover the layout, the tab order, the accessible names and the room for
 * the captions. The expected decimal comma depends on the locale in the environment, which one
 * test changes and puts back.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTest>

#include "core/numbers/numberformat.h"
#include "superposition/random.h"
#include "tarvolo/batchthrow.h"
#include "tarvolo/wuerfel.h"
#include "tests/superposition/support.h"
#include "tests/tarvolo/batchcases.h"
#include "tests/tarvolo/dicesums.h"
#include "tests/toolkit/support/captionfit.h"
#include "tests/toolkit/support/windowtest.h"
#include "toolkit/applicationtitle.h"
#include "toolkit/decimalseparator.h"
#include "toolkit/qt/widgetof.h"

namespace {

// The dice window as the program shows it, driven by mouse and keyboard.
class DiceWindow : public ShownWindowTest<TForm2> {
protected:
    void typeCount(const std::string& text) { typeInto(form->Edit2, text); }
    std::vector<std::string> histogram() const
    {
        std::vector<std::string> lines;
        for (int i = 0; i < form->ListBox1->count(); ++i)
            lines.push_back(form->ListBox1->item(i));
        return lines;
    }
};

// Builds the expected text without the set: the last die turns fastest, the order in which adding
// one die after another produces the sums, and all 216 combinations appear, repeats included.
std::string everySum()
{
    std::string text;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c)
                text += (text.empty() ? "" : " ") + std::to_string(a + b + c);
    return text;
}

// What the plain loop of one draw after another shows for a count.
struct Expected {
    std::vector<std::string> lines;
    std::string mean;
};

// Leaves the generator count draws further on, so a caller has to set the seed again before it
// lets the window throw.
Expected plainThrow(std::uint32_t seed, std::int32_t count)
{
    const auto wurf = makeDiceSums();
    setRandomSeed(seed);
    const ThrowTally tally = throwOneAtATime(*wurf, count);
    // The comma is passed explicitly, so the expectation does not follow the separator the window
    // has in use.
    return {histogramLines(tally), formatGeneral(tally.sum / count, ",")};
}

TEST_F(DiceWindow, StartsWithTheDiceAndAllTheirSumsAndTheFocusInTheSums)
{
    for (TEdit* die : {form->w1, form->w2, form->w3}) {
        EXPECT_EQ(die->text(), "1 2 3 4 5 6");
        EXPECT_FALSE(die->enabled());
    }
    EXPECT_EQ(form->alle->text(), everySum());
    // A literal check beside the computed one: the first twelve sums, 3 to 8 with the second die
    // at 1 and 4 to 9 with it at 2, take 23 characters.
    EXPECT_EQ(form->alle->text().substr(0, 23), "3 4 5 6 7 8 4 5 6 7 8 9");
    EXPECT_EQ(form->Wurf->count(), 216);
    EXPECT_EQ(form->Edit1->text(), "");
    EXPECT_EQ(form->Edit2->text(), "1000");
    EXPECT_EQ(form->Edit3->text(), "");
    EXPECT_EQ(form->ListBox1->count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(*form->alle));
    EXPECT_EQ(widgetOf(*form)->windowTitle(), "Form2");
    EXPECT_EQ(widgetOf(*form)->pos(), QPoint(257, 168));
    // The offscreen platform reports a frame of 2 px around the window, thinner
    // than the classic one: the window has exactly its outer size.
    EXPECT_EQ(widgetOf(*form)->frameGeometry().size(), QSize(656, 365));
}

TEST_F(DiceWindow, PlacesEveryControlOnItsParent)
{
    struct Place {
        TControl* control;
        TControl* parent;
        // Relative to the parent, as a widget's geometry is: Button1 at 16 in Panel2, which itself
        // starts at -8, appears at 8 in the form.
        QRect rect;
    };
    const std::vector<Place> places = {
        {form->w1, form, {128, 24, 121, 21}},
        {form->w2, form, {128, 64, 121, 21}},
        {form->w3, form, {128, 112, 121, 21}},
        {form->alle, form, {8, 272, 625, 49}},
        {form->Panel1, form, {264, 8, 369, 249}},
        {form->Edit2, form->Panel1, {152, 104, 121, 21}},
        {form->Edit3, form->Panel1, {152, 136, 121, 21}},
        {form->Button2, form->Panel1, {184, 168, 89, 25}},
        {form->ListBox1, form->Panel1, {16, 16, 121, 217}},
        {form->Panel2, form, {-8, 152, 241, 57}},
        {form->Button1, form->Panel2, {16, 16, 75, 25}},
        {form->Edit1, form->Panel2, {104, 20, 121, 21}},
        // Labels grow beyond their stated size only where the font needs it.
        {form->Label3, form, {56, 24, 40, 13}},
        {form->Label4, form, {56, 64, 40, 13}},
        {form->Label5, form, {56, 112, 40, 13}},
        {form->Label6, form, {56, 256, 141, 13}},
        {form->Label1, form->Panel1, {289, 104, 32, 13}},
        {form->Label2, form->Panel1, {284, 144, 45, 13}},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->name());
        // The parent is checked in the control tree and again in the widget tree, since the two
        // are separate links and the rectangle has meaning only against the right parent.
        EXPECT_EQ(p.control->parentControl(), p.parent);
        EXPECT_EQ(widgetOf(*p.control)->parentWidget(), widgetOf(*p.parent));
        QRect expected = p.rect;
        if (auto* label = dynamic_cast<TLabel*>(p.control)) {
            expected = labelGeometry(*label, p.rect);
            // A font may widen a label by one pixel at most; more would mean that the layout no
            // longer holds.
            EXPECT_LE(expected.width() - p.rect.width(), 1);
        }
        EXPECT_EQ(widgetOf(*p.control)->geometry(), expected);
    }
    // At this height the sixteen lines of a histogram need 208 of the box's 217 pixels.
    EXPECT_EQ(form->ListBox1->itemHeight(), 13);
}

TEST_F(DiceWindow, TabWalksTheEnabledControlsPanelByPanel)
{
    std::vector<std::string> walk;
    // The walk starts in alle, and the seventh press returns there, which closes the circle; the
    // three disabled die fields do not appear in it.
    for (int i = 0; i < 7; ++i) {
        // The receiver is looked up anew for each press, because the press before has moved the
        // focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walk.push_back(QApplication::focusWidget()->objectName().toStdString());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Edit2", "Edit3", "Button2", "ListBox1", "Button1", "Edit1",
                                              "alle"}));
    EXPECT_EQ(form->alle->text(), everySum()); // Tab typed nothing into it
}

TEST_F(DiceWindow, EinWurfDrawsTheNextSumOfTheSequence)
{
    setRandomSeed(0);
    std::vector<std::string> throws;
    for (int i = 0; i < 3; ++i) {
        click(form->Button1);
        throws.push_back(form->Edit1->text());
    }
    EXPECT_EQ(throws, (std::vector<std::string>{"3", "4", "13"}));

    // A batch continues the same sequence, and a single throw continues it.
    setRandomSeed(0);
    // With seed 0 the batch uses up the 3 and the 4 of the sequence above, so the single throw
    // after it must show 13.
    typeCount("2");
    click(form->Button2);
    click(form->Button1);
    EXPECT_EQ(form->Edit1->text(), "13");
}

TEST_F(DiceWindow, WirfDieAnzahlShowsTheHistogramAndTheMean)
{
    const std::vector<BatchCase> cases = readBatchCases(TP_BATCH_CASES);
    ASSERT_FALSE(cases.empty());
    std::uint32_t seed = 4711;
    // Both live across the cases: where a count is refused, the window has to go on showing the
    // earlier result, and these variables hold it.
    std::vector<std::string> lines;
    std::string mean;
    for (const BatchCase& c : cases) {
        SCOPED_TRACE("Anzahl \"" + c.count + "\"");
        typeCount(c.count);
        // Comes before the seed is set for the window, as it moves the generator itself. A text
        // that is no integer runs with 0 draws, and its expectation is not used.
        const Expected expected = plainThrow(++seed, c.throws.value_or(0));
        setRandomSeed(seed);
        // The handler enables the button on its way out, before the box shows.
        const std::vector<SeenBox> boxes = runAndCloseBoxes(
            [&] { click(form->Button2); }, [&] { EXPECT_TRUE(form->Button2->enabled()); });
        // A count that could be read replaces the list even if an error follows, while the mean
        // below changes only when there is none; a case with both a number and an error thus shows
        // new lines beside the old mean.
        if (c.throws)
            lines = expected.lines;
        if (c.error.empty()) {
            mean = expected.mean;
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(boxes.size(), 1u);
            // A loop instead of an index, so a missing box fails the count check without reading
            // past the end of the list.
            for (const SeenBox& box : boxes) {
                EXPECT_EQ(box.text, c.error);
                EXPECT_EQ(box.caption, applicationTitle());
                EXPECT_EQ(box.caption, "tarvolo_window_tests");
                EXPECT_EQ(box.icon, QMessageBox::Critical);
                EXPECT_EQ(box.buttonCount, 1);
            }
        }
        EXPECT_EQ(histogram(), lines);
        EXPECT_EQ(form->Edit3->text(), mean);
        EXPECT_TRUE(form->Button2->enabled());
        // Closing a box hands activation back with some delay, and the focus can be judged only
        // once the window is active again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == widgetOf(*form); }));
        // The click gave the button the focus; disabling it left the focus
        // with the window, and enabling it did not bring it back.
        EXPECT_EQ(QApplication::focusWidget(), widgetOf(*form));
    }
}

TEST_F(DiceWindow, TheMeanOfATypicalBatchHasTheDecimalCommaAndThe16Lines)
{
    // Uses the 1000 the field starts with and sets no seed, so the checks below hold for any
    // sequence of draws.
    click(form->Button2);
    const std::vector<std::string> lines = histogram();
    ASSERT_EQ(lines.size(), 16u);
    std::int64_t total = 0;
    for (int s = 3; s <= 18; ++s) {
        const std::string prefix = std::to_string(s) + " -- ";
        EXPECT_EQ(lines[s - 3].substr(0, prefix.size()), prefix);
        // The guard keeps a line with a wrong prefix from reaching stoll, which would throw and
        // end the test; such a line is reported above and missing from the total.
        if (lines[s - 3].starts_with(prefix))
            total += std::stoll(lines[s - 3].substr(prefix.size()));
    }
    EXPECT_EQ(total, 1000);
    const std::string mean = form->Edit3->text();
    ASSERT_NE(mean.find(','), std::string::npos) << mean;
    const double value = std::stod(std::string(mean).replace(mean.find(','), 1, "."));
    EXPECT_GE(value, 3.0);
    EXPECT_LE(value, 18.0);
}

TEST_F(DiceWindow, TheSeparatorFollowsAnAnnouncedLocaleChange)
{
    const QByteArray before = qgetenv("LC_ALL");
    const auto announce = [](const char* locale) {
        qputenv("LC_ALL", locale);
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers before it returns, so the event may live on the stack and the next
        // statement already meets the new separator.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    };
    announce("en_US.UTF-8");
    typeCount("2");
    setRandomSeed(0); // draws 3 and 4
    click(form->Button2);
    EXPECT_EQ(form->Edit3->text(), "3.5");
    announce("ar_EG.UTF-8");
    EXPECT_EQ(decimalSeparator(), "\xd9\xab"); // the Arabic decimal separator
    // Puts the environment back for the tests that follow; the checks in between are EXPECTs,
    // which do not leave the test before this runs.
    announce(before.constData());
    setRandomSeed(0);
    click(form->Button2);
    EXPECT_EQ(form->Edit3->text(), "3,5");
}

TEST_F(DiceWindow, EachFieldIsNamedByItsLabel)
{
    struct Case {
        TControl* field;
        QString name;
    };
    for (const Case& c : std::vector<Case>{{form->w1, "Würfel 1"},
                                          {form->w2, "Würfel 2"},
                                          {form->w3, "Würfel 3"},
                                          {form->Edit2, "Anzahl"},
                                          {form->Edit3, "Mittelwert"},
                                          {form->alle, "Alle möglichen Kombinationen"}}) {
        SCOPED_TRACE(c.field->name());
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widgetOf(*c.field));
        EXPECT_TRUE(a);
        // A missing interface skips just this field, so the remaining ones are still checked.
        if (!a)
            continue;
        EXPECT_EQ(a->text(QAccessible::Name), c.name);
        EXPECT_EQ(a->role(), QAccessible::EditableText);
    }
}

TEST_F(DiceWindow, EveryCaptionFitsItsControl)
{
    const auto fits = measureCaptions(*form);
    // Eight matches the six labels and two buttons of the form; without this check an empty list
    // would let the loop below pass.
    EXPECT_EQ(fits.size(), 8u);
    for (const CaptionFit& f : fits)
        EXPECT_TRUE(f.fits()) << f.control << " \"" << f.caption << "\" needs " << f.needed << " px, has "
                              << f.available;
    EXPECT_EQ(overlappingControls(*form), std::vector<std::string>{});
}

} // namespace
