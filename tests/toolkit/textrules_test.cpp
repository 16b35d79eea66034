/*
 * Checks two text rules with tables of inputs and expected results: how a program's path becomes
 * its title, and when a message gets a full stop. Both are plain string functions, so no window or
 * backend is involved.
 */
#include <gtest/gtest.h>

#include "toolkit/applicationtitle.h"
#include "toolkit/errorbox.h"

namespace {

struct TitleCase {
    std::string path;
    std::string title;
};

TEST(ApplicationTitle, FileNameCutAtFirstDotWithTheRestInLowerCase)
{
    // TARVOLO.EXE loses everything from the dot on, keeps its T and becomes Tarvolo. Ä takes two
    // bytes in UTF-8, so the case rule has to work on characters.
    const std::vector<TitleCase> cases = {
        {"/usr/bin/pemrick", "pemrick"},
        {"/usr/bin/Pemrick", "Pemrick"},
        {"/opt/x/TARVOLO.EXE", "Tarvolo"},
        {"PeMRick.bin.old", "Pemrick"},
        {"/home/a.b/tarvolo", "tarvolo"},           // a dot in a directory does not count
        {"tarvolo", "tarvolo"},
        {"/usr/bin/ÄRGER.exe", "Ärger"},              // the first character keeps its case
        {"/usr/bin/xÖÜ", "xöü"},
        {"/usr/bin/.hidden", ""},
        {"", ""},
    };
    for (const TitleCase& c : cases)
        EXPECT_EQ(applicationTitleFromPath(c.path), c.title) << c.path;
}

struct StopCase {
    std::string message;
    std::string shown;
};

TEST(ErrorBoxText, FullStopOnlyAfterCharactersAboveTheFullStop)
{
    // The last byte decides: a full stop is code 46, so a comma (44) or hyphen (45) adds nothing.
    // The final byte of ü is 0xBC, which counts as above only when compared as unsigned.
    const std::vector<StopCase> cases = {
        {"'x' ist kein gültiger Integerwert", "'x' ist kein gültiger Integerwert."},
        {"Ungültige Gleitkommaoperation", "Ungültige Gleitkommaoperation."},
        {"Wert 7", "Wert 7."},
        {"Frage?", "Frage?."},
        {"Achtung:", "Achtung:."},
        {"Ende.", "Ende."},
        {"Leer ", "Leer "},
        {"Liste,", "Liste,"},
        {"Strich-", "Strich-"},
        {"(Klammer)", "(Klammer)"},
        {"Schlüssel ü", "Schlüssel ü."},           // above "." also as a UTF-8 byte
        {"/", "/."},                               // code 47, the first above "."
        {"", ""},
    };
    for (const StopCase& c : cases)
        EXPECT_EQ(withFullStop(c.message), c.shown) << "[" << c.message << "]";
}

} // namespace
