// The window class generator's output: every part of the description lands
// in its place, and a description is embedded exactly as written, whatever
// it holds.
#include <gtest/gtest.h>

#include <string>

#include "core/errors.h"
#include "toolkit/windowclass.h"

namespace {

bool holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

TEST(GeneratedClass, DeclaresFieldsAndHandlersAndEmbedsTheDescriptionAsWritten)
{
    // Placeholders of the generator's templates in a caption stay as written.
    const std::string description = "TForm9 Form9\n"
                                    "    caption = \"@WINDOW@ @FIELDS@ @\"\n"
                                    "    OnShow = FormShow\n"
                                    "TButton Go\n"
                                    "    OnClick = GoClick\n"
                                    "TWidget W\n";
    EXPECT_THROW(makeWindowClass(description, "form9.window", "form9.window.h", {}), DescriptionError)
        << "an unknown kind fails the build";
    const WindowClass made = makeWindowClass(description, "form9.window", "app/form9.window.h",
                                             {{"TWidget", "app/widget.h"}});
    for (const char* part : {"class TForm9Design : public TForm {", "    TButton* Go = nullptr;\n",
                             "    TWidget* W = nullptr;\n", "    virtual void FormShow() = 0;\n",
                             "    virtual void GoClick() = 0;\n", "#include \"app/widget.h\"\n",
                             "#include \"toolkit/controls/button.h\"\n"})
        EXPECT_TRUE(holds(made.header, part)) << part << "\n" << made.header;
    for (const std::string& part :
         {std::string("#include \"app/form9.window.h\"\n"), "R\"description(" + description + ")description\"",
          std::string("TForm9Design::TForm9Design(TComponent* owner) : TForm(owner)"),
          std::string("{\"GoClick\", [this] { GoClick(); }},"),
          std::string("{{\"TWidget\", constructorOf<TWidget>()}, }"),
          std::string("    Go = &component<TButton>(\"Go\");\n")})
        EXPECT_TRUE(holds(made.source, part)) << part << "\n" << made.source;
    EXPECT_FALSE(holds(made.header + made.source, "@DESCRIPTION@"));
}

TEST(GeneratedClass, RefusesADescriptionThatWouldEndItsOwnEmbedding)
{
    // In a comment, where the reader would not stop it.
    EXPECT_THROW(makeWindowClass("TForm9 Form9\n# )description\"\n", "form9.window", "form9.window.h", {}),
                 DescriptionError);
}

} // namespace
