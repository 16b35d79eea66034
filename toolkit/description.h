#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/component.h"
#include "core/errors.h"

// A window description, as read from its text. The text is a list of
// declarations. Each declaration starts at the beginning of a line with the
// kind and the name of a component, optionally followed by "in" and the name
// of the control it sits on; its settings follow on indented lines, one
// "property = value" per line, applied in the order written:
//
//     # Lines starting with # are comments.
//     TForm1 Form1
//         caption = "Form1"
//         OnShow = FormShow
//     TPanel Panel1
//         left = -8
//     TButton Button1 in Panel1
//         caption = "Ein Wurf"
//         OnClick = Button1Click
//
// A value is an integer (-11), true or false, a text in double quotes (with
// \" for a quote, \\ for a backslash and \n for a line break), or a bare word
// (clBtnFace, or a handler's name after an event property On...).
// The first declaration is the window itself; a control without "in" sits on
// the window.

struct Setting {
    std::string property;
    PropertyValue value;
    int line = 0;
};

struct Declaration {
    std::string kind;
    std::string name;
    std::string parent; // empty: the window
    std::vector<Setting> settings;
    int line = 0;
};

// A fault of a description at one of its lines. Its message names the line
// (see failAt); line() gives it to a tool that names the file too.
class DescriptionLineError : public DescriptionError {
public:
    DescriptionLineError(int line, const std::string& what);
    int line() const noexcept { return line_; }

private:
    int line_;
};

// Fails with a DescriptionLineError: "Fensterbeschreibung, Zeile <line>: <what>".
[[noreturn]] void failAt(int line, const std::string& what);

// Reads a description text. A line that is none of the above fails with a
// DescriptionError that names the line.
std::vector<Declaration> parseDescription(std::string_view text);

// True for the names of event properties, which bind handlers by name.
bool isEventProperty(std::string_view property);
