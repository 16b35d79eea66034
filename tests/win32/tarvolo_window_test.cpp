// Tarvolo's real program under Wine (or Windows), driven from outside
// through its window's messages (windowdriver.h): the same cases as the
// desktop's window test and the page's.
//
// The program seeds its generator from the clock when its window is shown,
// with the milliseconds since midnight UTC. The test reads the clock before
// the start and after the window appeared, and finds the one seed of that
// span that gives the single throws the window then shows: from there on it
// knows every draw, as the desktop's test does after setting the seed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>

#include "core/numbers/numberformat.h"
#include "superposition/random.h"
#include "tarvolo/batchthrow.h"
#include "tests/namedrows.h"
#include "tests/superposition/support.h"
#include "tests/tarvolo/batchcases.h"
#include "tests/tarvolo/dicesums.h"
#include "tests/win32/layoutcheck.h"
#include "tests/win32/windowdriver.h"

namespace {

using namespace std::chrono_literals;

std::uint32_t millisecondsSinceMidnight()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const std::uint64_t ticks = (std::uint64_t(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    return std::uint32_t((ticks / 10000) % (24ULL * 60 * 60 * 1000));
}

std::vector<std::int32_t> numbersIn(const std::string& text)
{
    std::vector<std::int32_t> numbers;
    std::istringstream in(text);
    for (std::int32_t n; in >> n;)
        numbers.push_back(n);
    return numbers;
}

class TarvoloWindow : public ::testing::Test {
protected:
    void start(const std::string& program = TP_TARVOLO_EXE)
    {
        startedAt_ = millisecondsSinceMidnight();
        window = std::make_unique<ProgramWindow>(program);
        shownAt_ = millisecondsSinceMidnight();
        ASSERT_TRUE(window->started()) << program;
    }
    void SetUp() override { start(); }

    // Finds the generator's state from single throws, which it makes.
    bool learnSeed()
    {
        const std::vector<std::int32_t> sums = numbersIn(window->text("alle"));
        if (sums.size() != 216)
            return false;
        std::vector<std::int32_t> shown;
        for (int i = 0; i < 12; ++i) {
            window->click("Button1");
            shown.push_back(std::stoi(window->text("Edit1")));
        }
        std::vector<std::uint32_t> fitting;
        const std::uint32_t day = 24 * 60 * 60 * 1000;
        for (std::uint32_t t = startedAt_;; t = (t + 1) % day) {
            std::uint32_t seed = t;
            bool fits = true;
            for (std::int32_t sum : shown) {
                seed = GeneratorStep{}(seed);
                fits = fits && sums[indexForSeed(seed, 216)] == sum;
            }
            if (fits)
                fitting.push_back(seed);
            if (t == shownAt_)
                break;
        }
        if (fitting.size() != 1)
            return false;
        seed_ = fitting[0];
        return true;
    }

    // What the plain loop of one draw after another shows for a count,
    // from the generator's state now; the state moves on.
    struct Expected {
        std::vector<std::string> lines;
        std::string mean;
    };
    Expected plainThrow(std::int32_t count, const std::string& separator = ",")
    {
        const auto wurf = makeDiceSums();
        setRandomSeed(seed_);
        const ThrowTally tally = throwOneAtATime(*wurf, count);
        seed_ = randomSeed();
        return {histogramLines(tally), count > 0 ? formatGeneral(tally.sum / count, separator) : "0"};
    }
    Expected batchThrow(std::int32_t count)
    {
        const auto wurf = makeDiceSums();
        setRandomSeed(seed_);
        const ThrowTally tally = throwBatch(*wurf, count);
        seed_ = randomSeed();
        return {histogramLines(tally), formatGeneral(meanOf(tally, count), ",")};
    }
    // The smallest count from 2 whose mean, from the state now, is no whole
    // number: its figure shows the decimal separator.
    std::int32_t countWithAFraction()
    {
        const std::uint32_t kept = seed_;
        std::int32_t count = 2;
        while (plainThrow(count).mean.find(',') == std::string::npos) {
            seed_ = kept;
            ++count;
        }
        seed_ = kept;
        return count;
    }
    std::int32_t nextSingleThrow()
    {
        const auto wurf = makeDiceSums();
        seed_ = GeneratorStep{}(seed_);
        return numbersIn(wurf->valuesAsString())[indexForSeed(seed_, 216)];
    }

    std::unique_ptr<ProgramWindow> window;

private:
    std::uint32_t startedAt_ = 0;
    std::uint32_t shownAt_ = 0;
    std::uint32_t seed_ = 0;
};

TEST_F(TarvoloWindow, StartsWithTheDiceAndAllTheirSumsAndTheFocusInTheSums)
{
    for (const char* die : {"w1", "w2", "w3"}) {
        EXPECT_EQ(window->text(die), "1 2 3 4 5 6");
        EXPECT_FALSE(window->enabled(die));
    }
    EXPECT_EQ(window->text("alle"), makeDiceSums()->valuesAsString());
    EXPECT_EQ(window->text("Edit2"), "1000");
    EXPECT_EQ(window->text("Edit3"), "");
    EXPECT_EQ(window->text("Edit1"), "");
    EXPECT_TRUE(window->rows("ListBox1").empty());
    EXPECT_EQ(window->focused(), "alle");
    EXPECT_EQ(window->caption(), "Form2");
    // As Pemrick's: the described place, and the client area of the
    // described outer size in the classic frame, in this system's frame.
    const RECT outer = window->outerBounds();
    const SIZE frame = window->systemFrame();
    EXPECT_EQ(outer.left, 257);
    EXPECT_EQ(outer.top, 168);
    EXPECT_EQ(window->clientSize().cx, 656 - 8);
    EXPECT_EQ(window->clientSize().cy, 365 - 27);
    EXPECT_EQ(outer.right - outer.left, 656 - 8 + frame.cx);
    EXPECT_EQ(outer.bottom - outer.top, 365 - 27 + frame.cy);
}

// The names and descriptions the desktop edition gives over AT-SPI: a
// field's name is its label's caption, a button's its own; the list and the
// single throw's field, which have no label, have names of their own.
TEST_F(TarvoloWindow, EveryControlHasTheNameAScreenReaderReadsOnTheDesktop)
{
    for (const auto& [control, name] : std::vector<std::pair<std::string, std::string>>{
             {"w1", "W\xc3\xbcrfel 1"},
             {"w2", "W\xc3\xbcrfel 2"},
             {"w3", "W\xc3\xbcrfel 3"},
             {"alle", "Alle m\xc3\xb6glichen Kombinationen"},
             {"Edit2", "Anzahl"},
             {"Edit3", "Mittelwert"},
             {"Button2", "Wirf die Anzahl"},
             {"ListBox1", "H\xc3\xa4ufigkeiten"},
             {"Button1", "Ein Wurf"},
             {"Edit1", "Ergebnis des Wurfs"}})
        EXPECT_EQ(window->accessibleName(control), name) << control;
    EXPECT_EQ(window->accessibleDescription("ListBox1"), "Wie oft jede Augensumme von 3 bis 18 gefallen ist");
    EXPECT_EQ(window->accessibleDescription("Edit1"), "Augensumme des letzten einzelnen Wurfs");
}

// Run at 96 dpi with the others, and alone on screens of 144 and 192 dpi.
TEST_F(TarvoloWindow, IsLaidOutAtTheScreensDpi)
{
    expectLaidOutAtScreenDpi(*window, TP_TARVOLO_WINDOW, {656 - 8, 365 - 27}, "Label1");
}

TEST_F(TarvoloWindow, TabWalksTheEnabledControlsPanelByPanel)
{
    std::vector<std::string> walk;
    for (int i = 0; i < 7; ++i) {
        window->key(VK_TAB);
        walk.push_back(window->focused());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Edit2", "Edit3", "Button2", "ListBox1", "Button1", "Edit1", "alle"}));
    EXPECT_EQ(window->text("alle"), makeDiceSums()->valuesAsString()); // Tab typed nothing into it
    window->backTab();
    EXPECT_EQ(window->focused(), "Edit1");
}

TEST_F(TarvoloWindow, WirfDieAnzahlShowsTheHistogramAndTheMeanAndEveryErrorBox)
{
    ASSERT_TRUE(learnSeed());
    const std::vector<BatchCase> cases = readBatchCases(TP_BATCH_CASES);
    ASSERT_FALSE(cases.empty());
    std::vector<std::string> lines;
    std::string mean;
    for (const BatchCase& c : cases) {
        SCOPED_TRACE("Anzahl \"" + c.count + "\"");
        window->type("Edit2", c.count);
        const Expected expected = c.throws ? plainThrow(*c.throws) : Expected{};
        window->click("Button2");
        if (c.throws)
            lines = expected.lines;
        if (c.error.empty()) {
            mean = expected.mean;
            EXPECT_FALSE(window->errorBox(0ms));
        } else {
            const std::optional<SeenErrorBox> box = window->errorBox();
            EXPECT_TRUE(box);
            if (box) {
                EXPECT_EQ(box->text, c.error);
                EXPECT_EQ(box->caption, "tarvolo");
                EXPECT_TRUE(box->stopIcon);
                EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
                EXPECT_TRUE(box->windowDisabled);
                // The handler enabled the button on its way out, before the box.
                EXPECT_TRUE(window->enabled("Button2"));
            }
            EXPECT_TRUE(window->closeErrorBox());
        }
        EXPECT_EQ(window->rows("ListBox1"), lines);
        EXPECT_EQ(window->text("Edit3"), mean);
        EXPECT_TRUE(window->enabled("Button2"));
        // The click gave the button the focus; disabling it left the focus
        // with the window, and enabling it did not bring it back.
        EXPECT_EQ(window->focused(), "Form2");
    }
    // The next single throw continues the same sequence.
    window->click("Button1");
    EXPECT_EQ(window->text("Edit1"), std::to_string(nextSingleThrow()));
}

// The plain loop would take minutes for the largest count: here the batch
// throw's kernel gives the figures, as the kernel's own tests (which run
// under Wine too) hold it to the plain loop's.
TEST_F(TarvoloWindow, TheLargestCountGivesTheBatchThrowsFiguresWithTheDesktopsDigits)
{
    ASSERT_TRUE(learnSeed());
    const Expected expected = batchThrow(2147483647);
    window->type("Edit2", "2147483647");
    window->click("Button2");
    EXPECT_EQ(window->rows("ListBox1"), expected.lines);
    EXPECT_EQ(window->text("Edit3"), expected.mean);
    window->click("Button1");
    EXPECT_EQ(window->text("Edit1"), std::to_string(nextSingleThrow()));
}

// Wine takes the user's locale from LC_ALL, as the program and its driver
// find it: every test runs under a German one (scripts/wine-run.sh).
TEST_F(TarvoloWindow, TheMeanHasTheDecimalCommaOfAGermanLocale)
{
    ASSERT_TRUE(learnSeed());
    const std::int32_t count = countWithAFraction();
    window->type("Edit2", std::to_string(count));
    const Expected expected = plainThrow(count);
    window->click("Button2");
    EXPECT_EQ(window->text("Edit3"), expected.mean);
    EXPECT_NE(expected.mean.find(','), std::string::npos) << expected.mean;
}

// The title comes from the .exe's file name: the part before its first dot,
// in lower case after its first letter, by the system's case tables. The
// error box has it as its caption, and the taskbar's entry as its text; the
// window keeps its own caption. (Wine names files in the Unix locale's
// character set, and the German locale need not be installed: the names
// keep to ASCII.)
struct RenamedProgram : NamedRow {
    std::wstring fileName;
    std::string title;
};

class TarvoloWindowRenamed : public TarvoloWindow, public ::testing::WithParamInterface<RenamedProgram> {
protected:
    void SetUp() override
    {
        copy_ = std::make_unique<RenamedCopy>(TP_TARVOLO_EXE, GetParam().fileName);
        ASSERT_TRUE(copy_->made()) << copy_->failure();
        start(copy_->path());
    }
    void TearDown() override
    {
        window.reset();
        copy_.reset();
    }

private:
    std::unique_ptr<RenamedCopy> copy_;
};

TEST_P(TarvoloWindowRenamed, NamesTheErrorBoxAndTheTaskbarsEntryAfterTheFile)
{
    const std::string& title = GetParam().title;
    EXPECT_EQ(window->taskbarEntries(), std::vector<std::string>{title});
    window->type("Edit2", "0");
    window->click("Button2");
    const std::optional<SeenErrorBox> box = window->errorBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->caption, title);
    EXPECT_EQ(box->text, "Ung\xc3\xbcltige Gleitkommaoperation.");
    EXPECT_TRUE(box->windowDisabled);
    EXPECT_TRUE(window->closeErrorBox());
    EXPECT_EQ(window->caption(), "Form2");
}

INSTANTIATE_TEST_SUITE_P(FileName, TarvoloWindowRenamed,
                         ::testing::Values(RenamedProgram{{"capitals"}, L"WUERFEL.Spiel.exe", "Wuerfel"},
                                           RenamedProgram{{"two dots"}, L"Mein.Programm.exe", "Mein"}),
                         RowName());

TEST_F(TarvoloWindow, TheTaskbarShowsTheTitleAndTheWindowItsCaption)
{
    EXPECT_EQ(window->taskbarEntries(), std::vector<std::string>{"tarvolo"});
    EXPECT_EQ(window->caption(), "Form2");
}

} // namespace
