/*
 * Feeds a table of paths to applicationTitleFromPath and compares each result with the title in
 * the same row. The suite has a single test body, so a new rule needs only a new row with its own
 * name.
 */
#include <gtest/gtest.h>

#include "tests/namedrows.h"
#include "toolkit/applicationtitle.h"

namespace {

struct TitleRow : NamedRow {
    std::string path;
    std::string title;
};

class ApplicationTitle : public ::testing::TestWithParam<TitleRow> {};

TEST_P(ApplicationTitle, FileNameCutAtFirstDotWithTheRestInLowerCase)
{
    // For "/opt/x/TARVOLO.EXE" the directories go first, the first dot cuts "TARVOLO.EXE" to
    // "TARVOLO", and the letters after the first are lowered to give "Tarvolo".
    EXPECT_EQ(applicationTitleFromPath(GetParam().path), GetParam().title) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Paths, ApplicationTitle, ::testing::Values(
    TitleRow{"lower case", "/usr/bin/pemrick", "pemrick"},
    TitleRow{"first letter upper case", "/usr/bin/Pemrick", "Pemrick"},
    TitleRow{"upper case with extension", "/opt/x/TARVOLO.EXE", "Tarvolo"},
    TitleRow{"two dots", "PeMRick.bin.old", "Pemrick"},
    TitleRow{"dot in a directory does not count", "/home/a.b/tarvolo", "tarvolo"},
    TitleRow{"no directory", "tarvolo", "tarvolo"},
    TitleRow{"umlaut keeps its case first", "/usr/bin/ÄRGER.exe", "Ärger"},
    TitleRow{"umlauts in lower case", "/usr/bin/xÖÜ", "xöü"},
    TitleRow{"every script in lower case", "/usr/bin/ԱՐՄ", "Արմ"},
    TitleRow{"first character beyond 16 bits kept whole", "/usr/bin/𝐀BC", "𝐀bc"},
    TitleRow{"hidden file", "/usr/bin/.hidden", ""},
    TitleRow{"empty", "", ""}),
    RowName());

} // namespace
