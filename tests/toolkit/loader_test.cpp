// The description reader and the loader's rules, on the tests' own backend
// (support/fakebackend.h): no Qt, so that the browser build runs them too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/errors.h"
#include "superposition/superposition.h"
#include "tests/namedrows.h"
#include "tests/toolkit/testform.h"
#include "toolkit/description.h"
#include "toolkit/kindregistry.h"

namespace {

// The value set stands for the kinds that a program hands to the loader from
// outside the toolkit: a component that is no control.
const KindTable valueSet = {{"TSuperPosition", constructorOf<TSuperPosition>()}};

// Source text goes in and parsed declarations come out. No window is built, so the names here need
// not exist anywhere.
TEST(Description, ReadsDeclarationsAndValuesInOrder)
{
    const auto d = parseDescription("# comment\n"
                                    "TTestForm Form9\n"
                                    "    caption = \"Say \\\"hi\\\"\\n\"\n"
                                    "    left = -8\n"
                                    "\n"
                                    "TButton B in Panel1\n"
                                    "    enabled = false\n"
                                    "    color = clBtnFace\n"
                                    "    OnClick = BClick\n");
    ASSERT_EQ(d.size(), 2u);
    EXPECT_EQ(d[0].kind, "TTestForm");
    EXPECT_EQ(d[0].name, "Form9");
    ASSERT_EQ(d[0].settings.size(), 2u);
    // C++ removes one level of escapes, so the reader still meets a backslash before each inner
    // quote and before the n. It has to turn these into a plain quote and a line break itself.
    EXPECT_EQ(d[0].settings[0].value, PropertyValue(std::string("Say \"hi\"\n")));
    EXPECT_EQ(d[0].settings[1].value, PropertyValue(std::int64_t(-8)));
    EXPECT_EQ(d[1].parent, "Panel1");
    EXPECT_EQ(d[1].settings[0].value, PropertyValue(false));
    // An unquoted word other than false stays an unresolved Identifier here, as BClick does in the
    // next setting. Whether such a name exists is settled only when a window is loaded.
    EXPECT_EQ(d[1].settings[1].value, PropertyValue(Identifier{"clBtnFace"}));
    EXPECT_EQ(d[1].settings[2].property, "OnClick");
    EXPECT_EQ(d[1].line, 6);
}

const char* const window = "TTestForm Form9\n"
                           "    caption = \"Form9\"\n";

struct LoadFailure : NamedRow {
    std::string description; // appended to the window's own lines
    std::string message;     // a part of the DescriptionError's message
};

class LoadFailures : public ::testing::TestWithParam<LoadFailure> {};

TEST_P(LoadFailures, EveryUnknownOrMalformedNameFailsLoudly)
{
    const LoadFailure& c = GetParam();
    TComponent owner(nullptr);
    try {
        // The constructor does the loading, so a bad description leaves it as an exception and no
        // form comes into being. Known is in the table for every row, though most rows never bind
        // it.
        TTestForm form(&owner, std::string(window) + c.description, {{"Known", [] {}}}, valueSet);
        ADD_FAILURE() << "loaded: " << c.description;
    } catch (const DescriptionError& e) {
        // The type of the exception alone would prove little, because an unbound Known is an error
        // as well. Looking for the row's own message shows that the intended rule fired. A part is
        // enough, so rows may leave out how the message begins or ends.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
            << c.description << " gave: " << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Description, LoadFailures, ::testing::Values(
    LoadFailure{"unknown kind", "TWidget W\n", "Zeile 3: Unbekannte Komponentenart TWidget"},
    LoadFailure{"unknown property", "TButton B\n    colour = 1\n", "Zeile 4: Eigenschaft colour existiert nicht in B"},
    LoadFailure{"number for a text", "TButton B\n    caption = 5\n", "Zeile 4: Ungültiger Wert für die Eigenschaft caption"},
    LoadFailure{"unknown handler", "TButton B\n    OnClick = Nowhere\n", "Zeile 4: Methode Nowhere existiert nicht"},
    LoadFailure{"unknown event", "TButton B\n    OnHover = Known\n", "Zeile 4: Ereignis OnHover existiert nicht in B"},
    LoadFailure{"handler as a text", "TButton B\n    OnClick = \"Known\"\n", "Zeile 4: Ereignis OnClick braucht"},
    LoadFailure{"unknown parent", "TButton B in Panel7\n", "Zeile 3: Elternelement Panel7"},
    LoadFailure{"parent that holds no controls", "TButton B\nTButton C in B\n", "Zeile 4: Elternelement B"},
    LoadFailure{"name twice", "TButton B\nTEdit B\n", "Zeile 4: Eine Komponente mit der Bezeichnung B existiert bereits"},
    LoadFailure{"event of a component", "TSuperPosition S\n    OnClick = Known\n", "Zeile 4: Ereignis OnClick existiert nicht in S"},
    LoadFailure{"component inside a control", "TPanel P\nTSuperPosition S in P\n", "Zeile 4: S ist kein Steuerelement"},
    LoadFailure{"unknown scroll bars", "TMemo M\n    scrollBars = diagonal\n", "Zeile 4: Ungültiger Wert für die Eigenschaft scrollBars: diagonal"},
    LoadFailure{"number for a flag", "TSuperPosition S\n    eindeutig = 1\n", "Zeile 4: Ungültiger Wert für die Eigenschaft eindeutig"},
    LoadFailure{"unknown focus control", "TLabel L\n    focusControl = E\n", "Steuerelement E für L existiert nicht"},
    LoadFailure{"open text", "TButton B\n    caption = \"open\n", "Zeile 4: Text ohne schließendes"},
    LoadFailure{"no equals sign", "TButton B\n    left 5\n", "Zeile 4: erwartet wird: Eigenschaft = Wert"},
    LoadFailure{"no name", "TButton\n", "Zeile 3: erwartet wird: Art Name"},
    LoadFailure{"bad number", "TButton B\n    left = 5x\n", "Zeile 4: ungültige Zahl 5x"},
    LoadFailure{"second window", "TTestForm Again\n", "Zeile 3: ein Fenster kann nur einmal"}),
    RowName());

// The check runs from the handler table back to the description: Known is bound by B, so Spare
// alone is left over. No single line is at fault, and the whole message is compared to show that
// it names none.
TEST(Description, AHandlerThatNoEventBindsFailsLoudly)
{
    TComponent owner(nullptr);
    try {
        TTestForm form(&owner, std::string(window) + "TButton B\n    OnClick = Known\n",
                       {{"Known", [] {}}, {"Spare", [] {}}});
        ADD_FAILURE() << "loaded with a handler that nothing binds";
    } catch (const DescriptionError& e) {
        EXPECT_STREQ(e.what(), "Fensterbeschreibung: kein Ereignis ruft die Methode Spare");
    }
}

TEST(Description, TheFirstDeclarationMustBeTheWindowOfItsUnit)
{
    // In turn: a control instead of a window, a window of another class, a window with a parent,
    // no declaration at all, and a setting before any declaration. TTestForm passes its own name
    // to the loader as the expected class.
    const std::vector<std::string> cases = {
        "TButton B\n",
        "TOtherForm F\n",
        "TTestForm F in P\n",
        "",
        "    caption = \"x\"\n",
    };
    for (const std::string& c : cases) {
        // The brackets keep the empty description visible in a failure report.
        SCOPED_TRACE("[" + c + "]");
        TComponent owner(nullptr);
        EXPECT_THROW({ TTestForm form(&owner, c); }, DescriptionError);
    }
}

TEST(Description, PropertiesApplyInTheOrderWritten)
{
    TComponent owner(nullptr);
    // Dice drops eindeutig before its values arrive and keeps both ones. Late gets its values
    // while the flag still has its default, so 1 1 2 has already become 1 2, and clearing the flag
    // afterwards does not bring the second 1 back. Plain shows that the default is true: 3 3
    // becomes 3.
    TTestForm form(&owner, std::string(window) +
                               "TSuperPosition Dice\n"
                               "    eindeutig = false\n"
                               "    valuesAsString = \"1 1 2\"\n"
                               "TSuperPosition Late\n"
                               "    valuesAsString = \"1 1 2\"\n"
                               "    eindeutig = false\n"
                               "TSuperPosition Plain\n"
                               "    valuesAsString = \"3 3\"\n",
                   {}, valueSet);
    EXPECT_EQ(form.component<TSuperPosition>("Dice").valuesAsString(), "1 1 2");
    EXPECT_EQ(form.component<TSuperPosition>("Late").valuesAsString(), "1 2");
    EXPECT_EQ(form.component<TSuperPosition>("Plain").valuesAsString(), "3");
    EXPECT_TRUE(form.component<TSuperPosition>("Plain").eindeutig());
    // A component declared without a parent still belongs to the form.
    EXPECT_EQ(form.component<TSuperPosition>("Dice").owner(), &form);
}

} // namespace
